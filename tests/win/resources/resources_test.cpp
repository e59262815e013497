// Reads the resources of the built Setup.exe files as data, the way Windows
// finds them: dialog templates, strings, icon, version block and manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"
#include "support/temp_folder.h"
#include "win/text_win32.h"
#include "win/unique_resource_win32.h"

namespace {

// Runs each test on both built executables; SetUp maps the file for resource lookup only, so none
// of its code is executed.
class SetupResources : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A path beginning with '/' is turned into its Z: drive form; any other path is used as
        // given.
        path = testing_support::WindowsPathOf(GetParam());
        ASSERT_NE(::GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES)
            << path << " is missing: build it first (the release one: cmake --build --preset win32)";
        // Loaded as a data file and image resource, the executable's resources can be found and
        // locked without its imports or entry point being run.
        module.reset(
            ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        ASSERT_TRUE(module) << path;
    }
    // type is a numeric resource type such as 5 (dialog), 14 (icon group) or 16 (version).
    bool Has(LPCWSTR type, int id) const {
        return ::FindResourceW(module.get(), MAKEINTRESOURCEW(id), type) != nullptr;
    }
    std::string String(UINT id) const {
        const wchar_t* text = nullptr;
        // With a buffer size of 0, LoadStringW stores a pointer to the string inside the resource
        // instead of copying it; that text is not null-terminated, so the length it returns bounds
        // the copy.
        int length = ::LoadStringW(module.get(), id, reinterpret_cast<LPWSTR>(&text), 0);
        // A missing string yields an empty result, which makes the comparison in the test fail.
        return length > 0 ? win::ToUtf8(std::wstring(text, static_cast<size_t>(length))) : std::string();
    }
    std::string Manifest() const {
        // Manifest resources are type 24 with id 1; when none is found the empty result makes
        // every find in the manifest test fail.
        HRSRC found = ::FindResourceW(module.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        if (found == nullptr) return {};
        auto* data = static_cast<const char*>(::LockResource(::LoadResource(module.get(), found)));
        // The manifest bytes are returned raw, without any text conversion.
        return std::string(data, ::SizeofResource(module.get(), found));
    }
    // The header of an extended dialog template: style and size.
    const DLGTEMPLATE* DialogHeader(int id, DWORD& style, short& cx, short& cy) const {
        // Type 5 is the dialog resource type; a missing template returns null, and the caller
        // asserts on that.
        HRSRC found = ::FindResourceW(module.get(), MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
        if (found == nullptr) return nullptr;
        auto* words = static_cast<const WORD*>(::LockResource(::LoadResource(module.get(), found)));
        // DLGTEMPLATEEX: dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy
        if (words[1] != 0xFFFF) return nullptr;
        // Counted in WORDs: dlgVer 0, signature 1, helpID 2-3, exStyle 4-5, style 6-7, cDlgItems
        // 8, x 9, y 10, cx 11, cy 12; hence style at offset 6 and the sizes at 11 and 12.
        style = *reinterpret_cast<const DWORD*>(words + 6);
        cx = static_cast<short>(words[11]);
        cy = static_cast<short>(words[12]);
        // Callers use the pointer only to test whether the template was found and read as
        // extended.
        return reinterpret_cast<const DLGTEMPLATE*>(words);
    }

    std::string path;
    win::UniqueModule module;
};

TEST_P(SetupResources, HoldsTheDialogsStringsIconAndVersion) {
    EXPECT_TRUE(Has(MAKEINTRESOURCEW(5), IDD_ABOUTBOX));
    EXPECT_TRUE(Has(MAKEINTRESOURCEW(5), IDD_MAIN));
    EXPECT_TRUE(Has(MAKEINTRESOURCEW(14), IDR_MAINFRAME));  // icon group
    EXPECT_TRUE(Has(MAKEINTRESOURCEW(16), 1));              // version block
    EXPECT_EQ(String(IDS_ABOUTBOX), "About Setup(&A)...");
    EXPECT_EQ(String(IDS_SELECT_INSTALL_PATH), "Select the install path");
}

TEST_P(SetupResources, MainDialogTemplateHasItsSizeAndStyles) {
    DWORD style = 0;
    short cx = 0, cy = 0;
    // cx and cy are the template's dialog units, not pixels on screen.
    ASSERT_NE(DialogHeader(IDD_MAIN, style, cx, cy), nullptr);
    EXPECT_EQ(cx, 200);
    EXPECT_EQ(cy, 116);
    EXPECT_EQ(style & (WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    // The main dialog must offer neither a minimize nor a maximize box.
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    // The same outputs are reused; each call overwrites them with the values of the about box.
    ASSERT_NE(DialogHeader(IDD_ABOUTBOX, style, cx, cy), nullptr);
    EXPECT_EQ(cx, 235);
    EXPECT_EQ(cy, 55);
}

TEST_P(SetupResources, ManifestAsksForAdministratorCommonControlsAndDpiAwareness) {
    std::string manifest = Manifest();
    EXPECT_NE(manifest.find("requireAdministrator"), std::string::npos);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);  // Windows 10/11
    EXPECT_NE(manifest.find("{e2011457-1546-43c5-a5fe-008deee3d3f0}"), std::string::npos);  // Vista
    EXPECT_NE(manifest.find("dpiAware"), std::string::npos);
}

// One executable comes from this build and one from the release preset; SetUp fails with a build
// hint if either file is missing.
INSTANTIATE_TEST_SUITE_P(BuiltExecutables, SetupResources, ::testing::Values(SETUP_EXE_THIS_BUILD, SETUP_EXE_RELEASE));

}  // namespace
