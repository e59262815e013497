// The AutoCAD plug-in planned for the typed folder or for every registered product.
#include "plugins/autocad_plan.h"

#include <gtest/gtest.h>

#include "plugin_test_inputs.h"

#include <algorithm>

namespace plugins {
namespace {

// InputsFor is filled in field order: path, findHost, -1, language; the default path has no
// trailing backslash.
PluginInputs Inputs(bool findHost, int languageIndex, const std::string& installPath = "C:\\Acad") {
    return InputsFor{installPath, findHost, -1, languageIndex}.Make();
}

// Facts for the typed-folder case: the marker file was found there.
AutoCadFacts Marker() {
    AutoCadFacts facts;
    facts.markerFound = true;
    return facts;
}

// Facts for the findHost case: the product locations read from the registry.
AutoCadFacts Registered(std::vector<std::string> locations) {
    AutoCadFacts facts;
    facts.locations = std::move(locations);
    return facts;
}

std::vector<std::string> Lines(const plan::Plan& plan) { return plan::Describe(plan); }

// Collects the path of each ExtractProduct step, which shows the order in which products are
// served.
std::vector<std::string> Extractions(const plan::Plan& plan) {
    std::vector<std::string> roots;
    for (const plan::Step& step : plan.Steps()) {
        if (step.kind == plan::StepKind::ExtractProduct) roots.push_back(step.path);
    }
    return roots;
}

TEST(AutoCadPlan, ServesTheTypedFolderStepByStep) {
    const std::vector<std::string> expected = {
        "extract product into C:\\Acad\\ else say 请关闭AutoCAD,然后再重试!",
        "copy file C:\\Acad\\VRXCad\\VRXSrtCad.dll -> C:\\Acad\\VRXSrtCad.dll",
        "copy file C:\\Acad\\VRXCad\\VRXStart.bmp -> C:\\Acad\\VRXStart.bmp",
        "copy file C:\\Acad\\VRXCad\\acad.dvb -> C:\\Acad\\acad.dvb",
        "copy file C:\\Acad\\VRXCad\\acad_CH.lsp -> C:\\Acad\\acad.lsp",
        "empty folder C:\\Acad\\VRXCad\\",
        "remove folder C:\\Acad\\VRXCad\\",
        "empty folder C:\\Acad\\VRXCorel\\",
        "remove folder C:\\Acad\\VRXCorel\\",
        "create folder C:\\Acad\\VRXLanguage\\",
        "create folder C:\\Acad\\VRXRes\\",
        "create folder C:\\Acad\\VRXCfg\\",
        "rewrite files E:\\Dist\\VRXCfg\\ -> C:\\Acad\\VRXCfg\\",
        "copy files E:\\Dist\\VRXLanguage\\ -> C:\\Acad\\VRXLanguage\\",
        "copy files E:\\Dist\\VRXRes\\ -> C:\\Acad\\VRXRes\\",
        "write [BaseCfg] Language=1 in C:\\Acad\\VRXCfg\\SoftCfg.ini",
        "copy file C:\\Acad\\\\VRXFonts\\Fs.shx -> C:\\Acad\\\\Fonts\\Fs.shx",
        "copy file C:\\Acad\\\\VRXFonts\\gbcbig.shx -> C:\\Acad\\\\Fonts\\gbcbig.shx",
        "copy file C:\\Acad\\\\VRXFonts\\HT.SHX -> C:\\Acad\\\\Fonts\\HT.SHX",
        "copy file C:\\Acad\\\\VRXFonts\\Hztxt.shx -> C:\\Acad\\\\Fonts\\Hztxt.shx",
        "copy file C:\\Acad\\\\VRXFonts\\Khz.shx -> C:\\Acad\\\\Fonts\\Khz.shx",
        "copy file C:\\Acad\\\\VRXFonts\\txt.shx -> C:\\Acad\\\\Fonts\\txt.shx",
        "set result",
    };
    // Language 0 selects acad_CH.lsp and writes Language=1; the font lines keep the doubled
    // backslash the plan produces.
    EXPECT_EQ(Lines(PlanAutoCadInstall(Inputs(0, 0), Marker())), expected);
    // A typed path with a trailing backslash gives the same plan, so the separator is never
    // doubled for product paths.
    EXPECT_EQ(Lines(PlanAutoCadInstall(Inputs(0, 0, "C:\\Acad\\"), Marker())), expected);
    EXPECT_EQ(AutoCadMarkerToTest(Inputs(0, 0, "C:\\Acad\\")), "C:\\Acad\\acad.exe");
    // An empty path still gets the separator, giving "\acad.exe".
    EXPECT_EQ(AutoCadMarkerToTest(Inputs(0, 0, "")), "\\acad.exe");
}

TEST(AutoCadPlan, EveryLanguageButSimplifiedChineseGetsTheEnglishStartup) {
    // Indexes 1 to 3 all copy acad_EN.lsp as acad.lsp.
    for (int languageIndex : {1, 2, 3}) {
        const std::vector<std::string> lines = Lines(PlanAutoCadInstall(Inputs(0, languageIndex), Marker()));
        EXPECT_NE(
            std::find(lines.begin(), lines.end(), "copy file C:\\Acad\\VRXCad\\acad_EN.lsp -> C:\\Acad\\acad.lsp"),
            lines.end())
            << languageIndex;
    }
}

TEST(AutoCadPlan, EveryRegisteredProductIsServedInOrderThenTheResultIsSet) {
    const plan::Plan plan =
        PlanAutoCadInstall(Inputs(1, 2), Registered({"C:\\R18\\A", "C:\\R18\\B", "D:\\R19\\A", "C:\\R18\\A"}));
    EXPECT_EQ(Extractions(plan),
              (std::vector<std::string>{"C:\\R18\\A\\", "C:\\R18\\B\\", "D:\\R19\\A\\", "C:\\R18\\A\\"}));
    const std::vector<std::string> lines = Lines(plan);
    EXPECT_EQ(lines.back(), "set result");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "set result"), 1);
    // Language 2 gives the English close-the-program message.
    EXPECT_EQ(lines[0], "extract product into C:\\R18\\A\\ else say Please Close AutoCAD, and try to Install!");
    // A registration without products is a run that installed nothing.
    EXPECT_EQ(Lines(PlanAutoCadInstall(Inputs(1, 2), Registered({}))), std::vector<std::string>{"set result"});
}

TEST(AutoCadPlan, NoHostStopsWithItsMessage) {
    // With no marker and no locations, the findHost run says it cannot find the program, while the
    // typed-folder run gives the path error in language 0.
    EXPECT_EQ(Lines(PlanAutoCadInstall(Inputs(1, 2), AutoCadFacts{})),
              std::vector<std::string>{"say Can't find AutoCAD! and stop"});
    EXPECT_EQ(Lines(PlanAutoCadInstall(Inputs(0, 0), AutoCadFacts{})),
              std::vector<std::string>{"say 错误的文件目录! and stop"});
}

TEST(AutoCadPlan, The64BitViewAddsOnlyProductsThe32BitViewDidNotName) {
    const AutoCadView view32 =
        std::vector<AutoCadProduct>{{"R18\\A", "C:\\A32"}, {"R18\\B", "C:\\B"}, {"R18\\B", "C:\\B"}};
    const AutoCadView view64 =
        std::vector<AutoCadProduct>{{"R18\\A", "C:\\A64"}, {"R18\\B", "C:\\B"}, {"R19\\C", "C:\\C"}};
    // C:\A64 is added although R18\A appears in the 32-bit view, since its location differs; R18\B
    // at C:\B is not added again from the 64-bit view, yet the 32-bit view's own duplicate is
    // kept.
    EXPECT_EQ(AutoCadLocations(view32, view64),
              (std::vector<std::string>{"C:\\A32", "C:\\B", "C:\\B", "C:\\A64", "C:\\C"}));
    EXPECT_EQ(AutoCadLocations(std::nullopt, view64), (std::vector<std::string>{"C:\\A64", "C:\\B", "C:\\C"}));
    EXPECT_EQ(AutoCadLocations(view32, std::nullopt), (std::vector<std::string>{"C:\\A32", "C:\\B", "C:\\B"}));
    // Both views absent give nullopt, while an empty 32-bit view gives an empty list, so "no
    // registration" stays apart from "no products".
    EXPECT_EQ(AutoCadLocations(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(AutoCadLocations(std::vector<AutoCadProduct>{}, std::nullopt), std::vector<std::string>{});
}

}  // namespace
}  // namespace plugins
