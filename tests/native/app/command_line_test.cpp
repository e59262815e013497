// Setup.exe's switches: each one, every malformed form, and what a quiet
// installation takes from the path dialog when a switch is not given.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Kind = CommandLine::Kind;
using plan::InstallType;
using Arguments = std::vector<std::string>;

// Each test passes only the switches, so an empty vector means Setup.exe was started with no
// switches at all and must open the window.
CommandLine Parse(const Arguments& arguments) { return ParseCommandLine(arguments); }

// A question mark outranks everything else on the line: in the third case /quiet and an unknown
// type are present, yet the result is Usage rather than NotUnderstood, and a dash works as well as
// a slash.
TEST(CommandLine, NoArgumentsOpenTheWindowAndAQuestionMarkAnywhereShowsTheUsage) {
    EXPECT_EQ(Parse({}).kind, Kind::Window);
    EXPECT_EQ(Parse({"/?"}).kind, Kind::Usage);
    EXPECT_EQ(Parse({"/quiet", "/type=nothing", "-?"}).kind, Kind::Usage);
}

// With nothing but /quiet and a type, every other field takes its default, so a change to any
// default shows up here first.
TEST(CommandLine, AQuietProductTakesThePathDialogsChoicesWhereNoSwitchIsGiven) {
    const CommandLine command = Parse({"/quiet", "/type=product"});
    ASSERT_EQ(command.kind, Kind::Quiet);
    const UnattendedRequest& request = command.request;
    EXPECT_FALSE(request.usbDriver);
    EXPECT_EQ(request.install.type, InstallType::Product);
    EXPECT_EQ(request.install.typedPath, "C:\\");
    EXPECT_FALSE(request.install.findHost);
    EXPECT_EQ(request.install.versionIndex, 1);
    // No /lang leaves the code unset (nullopt), which is not the same as any code from 1 to 4.
    EXPECT_EQ(request.languageCode, std::nullopt);
    EXPECT_FALSE(request.allUsers);
    EXPECT_EQ(request.logFile, "");
}

// Only the switch names ignore case and the leading slash or dash; the values keep their case and
// inner spaces byte for byte, so a folder or log path with spaces survives as one argument.
TEST(CommandLine, SwitchesInAnyLetterCaseWithSlashOrDash) {
    const CommandLine command = Parse({"-QUIET", "/Type=Product", "-Dir=D:\\Laser Tools\\BeamDraft", "/LANG=3",
                                       "-AllUsers", "/log=C:\\logs\\setup one.log"});
    ASSERT_EQ(command.kind, Kind::Quiet) << command.problem;
    EXPECT_EQ(command.request.install.typedPath, "D:\\Laser Tools\\BeamDraft");
    EXPECT_EQ(command.request.languageCode, 3);
    EXPECT_TRUE(command.request.allUsers);
    EXPECT_EQ(command.request.logFile, "C:\\logs\\setup one.log");
}

// CorelDraw and AutoCAD default to the Auto box (findHost on), and /manual turns it off so that
// /dir is taken; Illustrator never searches for its host, takes /dir without /manual, and defaults
// to version index 2.
TEST(CommandLine, ThePlugInsFollowTheirAutoBoxAndVersionList) {
    const CommandLine corel = Parse({"/quiet", "/type=coreldraw", "/version=coreldraw x7/x8(64BIT)"});
    ASSERT_EQ(corel.kind, Kind::Quiet) << corel.problem;
    EXPECT_TRUE(corel.request.install.findHost);
    // The version text is looked up in the type's own list; this CorelDraw text maps to index 8.
    EXPECT_EQ(corel.request.install.versionIndex, 8);

    const CommandLine typed = Parse({"/quiet", "/type=CorelDraw", "/manual", "/dir=E:\\Corel"});
    ASSERT_EQ(typed.kind, Kind::Quiet) << typed.problem;
    EXPECT_FALSE(typed.request.install.findHost);
    EXPECT_EQ(typed.request.install.typedPath, "E:\\Corel");

    const CommandLine autocad = Parse({"/quiet", "/type=autocad"});
    ASSERT_EQ(autocad.kind, Kind::Quiet);
    EXPECT_TRUE(autocad.request.install.findHost);
    EXPECT_EQ(Parse({"/quiet", "/type=autocad", "/manual", "/dir=F:\\Acad"}).kind, Kind::Quiet);

    const CommandLine illustrator = Parse({"/quiet", "/type=illustrator", "/version=CC 2014(64bit)", "/dir=G:\\AI"});
    ASSERT_EQ(illustrator.kind, Kind::Quiet) << illustrator.problem;
    EXPECT_FALSE(illustrator.request.install.findHost);
    EXPECT_EQ(illustrator.request.install.versionIndex, 6);
    EXPECT_EQ(Parse({"/quiet", "/type=illustrator"}).request.install.versionIndex, 2);
}

// The USB driver reads only /lang and /log; each other switch is tried alone beside it and each
// makes the whole line NotUnderstood.
TEST(CommandLine, TheUsbDriverTakesOnlyTheLanguageAndTheLog) {
    const CommandLine driver = Parse({"/quiet", "/type=usbdriver", "/lang=1", "/log=D:\\d.log"});
    ASSERT_EQ(driver.kind, Kind::Quiet) << driver.problem;
    EXPECT_TRUE(driver.request.usbDriver);
    EXPECT_EQ(driver.request.languageCode, 1);
    for (const char* other : {"/dir=D:\\x", "/auto", "/version=CS5", "/allusers"}) {
        EXPECT_EQ(Parse({"/quiet", "/type=usbdriver", other}).kind, Kind::NotUnderstood) << other;
    }
}

// Without /quiet, even a valid type, an unknown switch or a bare word is refused.
TEST(CommandLine, EverySwitchButTheQuestionMarkNeedsQuiet) {
    for (const Arguments& arguments :
         {Arguments{"/type=product"}, Arguments{"/dir=C:\\x"}, Arguments{"/unknown"}, Arguments{"product"}}) {
        const CommandLine command = Parse(arguments);
        EXPECT_EQ(command.kind, Kind::NotUnderstood) << arguments[0];
        // quiet records only whether /quiet was seen, so here it stays false and the caller can
        // tell a windowed misuse from a failed quiet run.
        EXPECT_FALSE(command.quiet) << arguments[0] << ": shows the usage";
    }
}

// Besides missing, repeated or impossible values, the list holds switches that the chosen type's
// dialog does not offer. /lang takes 1 and 3 elsewhere but refuses 0, 5 and "3a", although
// ParseDecimal would read "3a" as 3.
TEST(CommandLine, MalformedOrMisplacedSwitchesAreNotUnderstood) {
    const std::vector<Arguments> malformed = {
        {"/quiet"},                                    // no type
        {"/quiet", "/type=printer"},                   // no such type
        {"/quiet", "/type="},                          // no value
        {"/quiet", "/type"},                           // no value
        {"/quiet=yes", "/type=product"},               // a flag with a value
        {"/quiet", "/type=product", "/auto=1"},        // a flag with a value
        {"/quiet", "/type=product", "/dir="},          // an empty folder
        {"/quiet", "/type=product", "/lang=5"},        // no such language
        {"/quiet", "/type=product", "/lang=0"},        // no such language
        {"/quiet", "/type=product", "/lang=3a"},       // not a number
        {"/quiet", "/type=product", "/bogus"},         // unknown
        {"/quiet", "/type=product", "extra"},          // not a switch
        {"/quiet", "/type=product", "/type=autocad"},  // twice
        {"/quiet", "/type=product", "/auto"},          // the product has no Auto box
        {"/quiet", "/type=product", "/version=CS5"},   // nor a version list
        {"/quiet", "/type=autocad", "/version=CorelDraw 11"},
        {"/quiet", "/type=illustrator", "/manual"},
        {"/quiet", "/type=coreldraw", "/dir=C:\\Corel"},    // the path box is off while Auto is on
        {"/quiet", "/type=coreldraw", "/auto", "/manual"},  // both
        {"/quiet", "/type=coreldraw", "/version=CorelDraw X9"},
        {"/quiet", "/type=illustrator", "/allusers"},
    };
    for (const Arguments& arguments : malformed) {
        const CommandLine command = Parse(arguments);
        EXPECT_EQ(command.kind, Kind::NotUnderstood) << ::testing::PrintToString(arguments);
        // Every refusal must come with a non-empty problem text saying what was wrong.
        EXPECT_FALSE(command.problem.empty()) << ::testing::PrintToString(arguments);
    }
    // quiet is set from /quiet alone, even when the rest of the line is refused.
    EXPECT_TRUE(Parse({"/quiet", "/type=product", "/bogus"}).quiet) << "quiet: no usage is shown";
}

}  // namespace
}  // namespace app
