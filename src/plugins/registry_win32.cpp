/*
 * Reads host registrations from HKEY_LOCAL_MACHINE through key handles that close themselves.
 * ReadRegistryValue opens one key in one view and reads a text value. FindAutoCadProducts walks
 * the AutoCAD root's release sub-keys, then each release's product sub-keys, keeping those with a
 * location value. A key that does not open gives an empty or absent result rather than an error.
 */
#include "plugins/registry_win32.h"

#include "plugins/registry_text.h"
#include "win/unique_resource_win32.h"
#include "win/wow64_win32.h"

namespace plugins {
namespace {

constexpr DWORD kValueBufferSize = 260;
constexpr DWORD kKeyNameBufferSize = 260;

win::UniqueHkey OpenKey(HKEY root, const std::string& subKey, REGSAM view) {
    win::UniqueHkey key;
    // A failed open resets the handle, so callers see an empty key and test it as false.
    if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ | view, key.put()) != ERROR_SUCCESS) key.reset();
    return key;
}

std::vector<std::string> SubKeyNames(HKEY key) {
    std::vector<std::string> names;
    // The loop ends at the first index the call rejects; that is the end of the sub-keys, and also
    // a name too long for the buffer.
    for (DWORD index = 0;; ++index) {
        char name[kKeyNameBufferSize];
        // Reset each round because the call overwrites it with the length of the name it returns.
        DWORD length = kKeyNameBufferSize;
        if (::RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    return names;
}

std::vector<AutoCadProduct> ProductsOfRelease(const std::string& releasePath, REGSAM view) {
    std::vector<AutoCadProduct> products;
    const win::UniqueHkey release = OpenKey(HKEY_LOCAL_MACHINE, releasePath, view);
    if (!release) return products;
    for (const std::string& name : SubKeyNames(release.get())) {
        std::string productPath = releasePath;
        productPath.append("\\").append(name);
        // Product keys without the location value are skipped.
        if (auto location = ReadRegistryValue(HKEY_LOCAL_MACHINE, productPath, kAutoCadLocationValue, view)) {
            products.push_back({productPath, *location});
        }
    }
    return products;
}

}  // namespace

std::vector<REGSAM> RegistryViews() {
    // Without WOW64 only the 32-bit view is listed.
    if (!win::IsRunningOnWow64()) return {KEY_WOW64_32KEY};
    return {KEY_WOW64_32KEY, KEY_WOW64_64KEY};
}

REGSAM AccessFlagOf(RegistryView view) { return view == RegistryView::Bits64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }

std::optional<std::string> ReadRegistryValue(HKEY root, const std::string& subKey, const char* valueName, REGSAM view) {
    const win::UniqueHkey key = OpenKey(root, subKey, view);
    if (!key) return std::nullopt;
    char buffer[kValueBufferSize];
    DWORD length = kValueBufferSize;
    if (::RegQueryValueExA(key.get(), valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &length) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return RegistryText(buffer, length, kValueBufferSize);
}

AutoCadView FindAutoCadProducts(REGSAM view) {
    const win::UniqueHkey root = OpenKey(HKEY_LOCAL_MACHINE, kAutoCadRoot, view);
    // A view with no AutoCAD root gives no value, while a root that holds no products gives an
    // empty list.
    if (!root) return std::nullopt;
    std::vector<AutoCadProduct> products;
    for (const std::string& release : SubKeyNames(root.get())) {
        for (AutoCadProduct& product : ProductsOfRelease(std::string(kAutoCadRoot) + "\\" + release, view)) {
            products.push_back(std::move(product));
        }
    }
    return products;
}

}  // namespace plugins
