// The CorelDRAW plug-in planned from the chosen version and what the system showed.
#include "plugins/corel_plan.h"

#include <gtest/gtest.h>

#include "plugin_test_inputs.h"

#include <algorithm>

namespace plugins {
namespace {

PluginInputs Inputs(int versionIndex, bool findHost, const std::string& installPath = "D:\\Corel") {
    return InputsFor{installPath, findHost, versionIndex, 2}.Make();
}

// Facts as the automatic search would report them: only the destination is set, and
// programFolderExists stays at its default.
CorelFacts Found(const std::string& destination) {
    CorelFacts facts;
    facts.destination = destination;
    return facts;
}

// Facts as a typed folder would report them: only programFolderExists is set, and the destination
// stays empty.
CorelFacts FolderExists() {
    CorelFacts facts;
    facts.programFolderExists = true;
    return facts;
}

// Renders every step as one text line, so a whole plan can be compared as a vector of strings.
std::vector<std::string> Lines(const plan::Plan& plan) { return plan::Describe(plan); }

// Returns the first step of the given kind, or nullptr when the plan has none; callers assert
// non-null before dereferencing.
const plan::Step* FirstOf(const plan::Plan& plan, plan::StepKind kind) {
    const auto& steps = plan.Steps();
    auto it = std::find_if(steps.begin(), steps.end(), [&](const plan::Step& s) { return s.kind == kind; });
    return it == steps.end() ? nullptr : &*it;
}

// Concatenates the pieces in the order given.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> pieces) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

// The version macros go from the program folder twice: before and after the folder copy.
const std::vector<std::string> kProgramMacroDeletions = {
    "delete file C:\\CD\\Programs64\\VRXCorel11.gms",  "delete file C:\\CD\\Programs64\\VRXCorel12.gms",
    "delete file C:\\CD\\Programs64\\VRXCorelEx.gms",  "delete file C:\\CD\\Programs64\\VRXCorelX5.gms",
    "delete file C:\\CD\\Programs64\\VRXCorelX34.gms", "delete file C:\\CD\\Programs64\\VRXCorelEx64.gms",
};

// Every step after the GMS folder exists, for version rows 6 and 8 (Programs64, VRXCorelEx64.gms)
// under C:\CD with language code 3. Old VRXCad is removed and every macro name is cleared from
// Draw\GMS. The VRXCorel folder's files are copied up into Programs64 and the chosen macro is
// copied as VRXCorel.gms. VRXCorel is then removed, the program-folder macros are deleted again,
// the language, resource and config folders come from the setup folder, and SoftCfg.ini records
// the language.
const std::vector<std::string> kPlacementAfterMacroFolder = Joined(
    {{"empty folder C:\\CD\\Programs64\\VRXCad\\", "remove folder C:\\CD\\Programs64\\VRXCad\\",
      "delete file C:\\CD\\Draw\\GMS\\VRXCorel11.gms", "delete file C:\\CD\\Draw\\GMS\\VRXCorel12.gms",
      "delete file C:\\CD\\Draw\\GMS\\VRXCorelEx.gms", "delete file C:\\CD\\Draw\\GMS\\VRXCorelEx64.gms",
      "delete file C:\\CD\\Draw\\GMS\\VRXCorelX5.gms", "delete file C:\\CD\\Draw\\GMS\\VRXCorelX34.gms",
      "delete file C:\\CD\\Draw\\GMS\\VRXCorel.gms"},
     kProgramMacroDeletions,
     {"copy files C:\\CD\\Programs64\\VRXCorel\\ -> C:\\CD\\Programs64\\",
      "copy file C:\\CD\\Programs64\\VRXCorel\\VRXCorelEx64.gms -> C:\\CD\\Draw\\GMS\\VRXCorel.gms",
      "empty folder C:\\CD\\Programs64\\VRXCorel\\", "remove folder C:\\CD\\Programs64\\VRXCorel\\"},
     kProgramMacroDeletions,
     {"create folder C:\\CD\\Programs64\\VRXLanguage\\", "create folder C:\\CD\\Programs64\\VRXRes\\",
      "create folder C:\\CD\\Programs64\\VRXCfg\\", "rewrite files E:\\Dist\\VRXCfg\\ -> C:\\CD\\Programs64\\VRXCfg\\",
      "copy files E:\\Dist\\VRXLanguage\\ -> C:\\CD\\Programs64\\VRXLanguage\\",
      "copy files E:\\Dist\\VRXRes\\ -> C:\\CD\\Programs64\\VRXRes\\",
      "write [BaseCfg] Language=3 in C:\\CD\\Programs64\\VRXCfg\\SoftCfg.ini", "set result"}});

// The typed-folder mode creates Draw, extracts, then creates Draw\GMS. The same lines with and
// without a trailing backslash show that this mode never doubles the separator.
TEST(CorelPlan, ManualModeMakesDrawThenExtractsThenMakesTheMacroFolder) {
    const std::vector<std::string> expected =
        Joined({{"create folder C:\\CD\\Draw\\",
                 "extract product into C:\\CD\\Programs64\\ else say Please Close CorelDraw, and try to Install!",
                 "create folder C:\\CD\\Draw\\GMS\\"},
                kPlacementAfterMacroFolder});
    // Row 6 is the 64-bit Suite 16 row, so its plan matches the Programs64 placement.
    EXPECT_EQ(Lines(PlanCorelInstall(Inputs(6, 0, "C:\\CD"), FolderExists())), expected);
    EXPECT_EQ(Lines(PlanCorelInstall(Inputs(6, 0, "C:\\CD\\"), FolderExists())), expected);
}

// The automatic mode creates Draw\GMS first with no separate Draw step, then extracts.
TEST(CorelPlan, AutomaticModeMakesTheMacroFolderBeforeExtracting) {
    // The destination as CorelDRAW stores it, with a trailing backslash: the
    // joined paths keep the doubled separator.
    const plan::Plan plan = PlanCorelInstall(Inputs(8, 1), Found("C:\\CD\\"));
    const std::vector<std::string> lines = Lines(plan);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "create folder C:\\CD\\\\Draw\\GMS\\");
    EXPECT_EQ(lines[1],
              "extract product into C:\\CD\\\\Programs64\\ else say Please Close CorelDraw, and try to Install!");

    std::vector<std::string> undoubled;
    for (std::string line : std::vector<std::string>(lines.begin() + 2, lines.end())) {
        for (size_t at; (at = line.find("C:\\CD\\\\")) != std::string::npos;) line.erase(at + 5, 1);
        undoubled.push_back(line);
    }
    EXPECT_EQ(undoubled, kPlacementAfterMacroFolder);
}

// One row of the version table: its index, the registry keys expected for it, the program folder
// name and the macro file that version installs.
struct Version {
    int index;
    std::vector<std::string> keys;
    const char* programFolder;
    const char* macroFile;
};

const std::string kSetup = "SOFTWARE\\Corel\\Setup\\";

// Turns each lookup into its key followed by " 64" or " 32" for the registry view, so both the
// order of the lookups and their views can be compared.
std::vector<std::string> LookupLines(const std::vector<RegistryLookup>& lookups) {
    std::vector<std::string> lines;
    for (const RegistryLookup& lookup : lookups) {
        lines.push_back(lookup.key + (lookup.view == RegistryView::Bits64 ? " 64" : " 32"));
    }
    return lines;
}

TEST(CorelPlan, EveryVersionFindsItsFolderKeysAndMacro) {
    const std::vector<Version> versions = {
        {0, {kSetup + "Corel Graphics Suite 11", kSetup + "CorelDRAW SA 11"}, "Programs", "VRXCorel11.gms"},
        {1, {kSetup + "CorelDRAW Graphics Suite 12"}, "Programs", "VRXCorel12.gms"},
        {2, {kSetup + "CorelDRAW Graphics Suite 13"}, "Programs", "VRXCorelX34.gms"},
        {3, {kSetup + "CorelDRAW Graphics Suite 14"}, "Programs", "VRXCorelX34.gms"},
        {4, {kSetup + "CorelDRAW Graphics Suite 15"}, "Programs", "VRXCorelX5.gms"},
        {5,
         {kSetup + "CorelDRAW Graphics Suite 16", kSetup + "CorelDRAW Technical Suite 16"},
         "Programs",
         "VRXCorelEx.gms"},
        {6,
         {kSetup + "CorelDRAW Graphics Suite 16", kSetup + "CorelDRAW Technical Suite 16"},
         "Programs64",
         "VRXCorelEx64.gms"},
        {7,
         {kSetup + "CorelDRAW Graphics Suite 17", kSetup + "CorelDRAW Technical Suite 17"},
         "Programs",
         "VRXCorelEx.gms"},
        {8,
         {kSetup + "CorelDRAW Graphics Suite 17", kSetup + "CorelDRAW Technical Suite 17"},
         "Programs64",
         "VRXCorelEx64.gms"},
    };
    for (const Version& v : versions) {
        SCOPED_TRACE(v.index);
        EXPECT_EQ(CorelRegistryKeys(v.index), v.keys);
        // Only the Programs64 rows, 6 and 8, are 64-bit builds.
        const bool bits64 = std::string(v.programFolder) == "Programs64";
        // With the second argument true, a 64-bit row searches every key in the 64-bit view first
        // and then every key in the 32-bit view. A 32-bit row searches only the 32-bit view. With
        // false, every row searches only the 32-bit view.
        std::vector<std::string> expected, expectedOn32BitWindows;
        for (const std::string& key : v.keys) expectedOn32BitWindows.push_back(key + " 32");
        if (bits64) {
            for (const std::string& key : v.keys) expected.push_back(key + " 64");
        }
        expected.insert(expected.end(), expectedOn32BitWindows.begin(), expectedOn32BitWindows.end());
        EXPECT_EQ(LookupLines(CorelLookups(v.index, true)), expected);
        EXPECT_EQ(LookupLines(CorelLookups(v.index, false)), expectedOn32BitWindows);
        // The folder to test is the install path joined to the program folder, with no trailing
        // backslash, for example D:\Corel\Programs64 for row 6.
        EXPECT_EQ(CorelProgramFolderToTest(Inputs(v.index, 0)), std::string("D:\\Corel\\") + v.programFolder);
        const std::string programs = std::string("D:\\Corel\\") + v.programFolder + "\\";
        // The typed-folder mode and the automatic mode, given the same D:\Corel, must extract to
        // the same place and copy the same macro.
        for (const plan::Plan& plan : {PlanCorelInstall(Inputs(v.index, 0), FolderExists()),
                                       PlanCorelInstall(Inputs(v.index, 1), Found("D:\\Corel"))}) {
            ASSERT_NE(FirstOf(plan, plan::StepKind::ExtractProduct), nullptr);
            EXPECT_EQ(FirstOf(plan, plan::StepKind::ExtractProduct)->path, programs);
            // The first single-file copy is the macro. It comes from the VRXCorel subfolder under
            // the version's own name and always lands as Draw\GMS\VRXCorel.gms, whichever version
            // is installed.
            const plan::Step* macro = FirstOf(plan, plan::StepKind::CopyOneFile);
            ASSERT_NE(macro, nullptr);
            EXPECT_EQ(macro->source, programs + "VRXCorel\\" + v.macroFile);
            EXPECT_EQ(macro->path, "D:\\Corel\\Draw\\GMS\\VRXCorel.gms");
        }
    }
}

TEST(CorelPlan, WhatIsNotFoundStopsWithItsMessageBeforeWritingAnything) {
    const std::vector<std::string> pathError = {"say The path is error! and stop"};
    const std::vector<std::string> missing = {"say Can't find Coreldraw! and stop"};
    // A typed folder whose program folder is missing stops with the path message.
    EXPECT_EQ(Lines(PlanCorelInstall(Inputs(5, 0), CorelFacts{})), pathError);
    // An automatic search that found no destination stops with the not-found message.
    EXPECT_EQ(Lines(PlanCorelInstall(Inputs(5, 1), CorelFacts{})), missing);
    // A row the table does not have is no CorelDRAW, in either mode.
    for (int index : {-1, 9}) {
        EXPECT_TRUE(CorelRegistryKeys(index).empty());
        EXPECT_EQ(Lines(PlanCorelInstall(Inputs(index, 1), Found("C:\\CD"))), missing);
        EXPECT_EQ(Lines(PlanCorelInstall(Inputs(index, 0), FolderExists())), missing);
    }
    // Swaps only the message set to row 0's Chinese texts; the stop message follows that set.
    PluginInputs chinese = Inputs(0, 1);
    chinese.messages = texts::MessageSetFor(texts::LanguageIndex{0});
    EXPECT_EQ(Lines(PlanCorelInstall(chinese, CorelFacts{})),
              std::vector<std::string>{"say 找不到CorelDraw! and stop"});
}

}  // namespace
}  // namespace plugins
