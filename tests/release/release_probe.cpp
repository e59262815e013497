// What the release suite asks of Windows itself, from inside the emulated machine.
//   release_probe link FILE    the shortcut's target, icon file and icon index, one per line (UTF-8)
//   release_probe acp          the ANSI code page
// Exit code 1 when FILE is not a shortcut, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <string>

#include "support/link_file.h"
#include "win/text_win32.h"

namespace {

std::string Utf8(const std::string& ansi) { return win::ToUtf8(win::FromAnsi(ansi)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "acp") {
        std::printf("%u\n", ::GetACP());
        return 0;
    }
    if (argc != 3 || std::string(argv[1]) != "link") {
        std::fprintf(stderr, "usage: release_probe link FILE | acp\n");
        return 2;
    }
    const auto link = testing_support::LoadLink(argv[2]);
    if (!link) {
        std::fprintf(stderr, "not a shortcut: %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n%s\n%d\n", Utf8(link->target).c_str(), Utf8(link->iconFile).c_str(), link->iconIndex);
    return 0;
}
