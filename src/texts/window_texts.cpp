#include "texts/window_texts.h"

namespace texts {

namespace {
const MainWindowTexts kChineseTexts{"欢迎使用", "类型:", "语言:", "安装", "USB驱动安装"};
// "Lanuage:" is kept as the installed program spells it: guides and scripts that find the label by its text rely on it.
const MainWindowTexts kEnglishTexts{"Welcome to use", "Type:", "Lanuage:", "Install", "Install USB Driver"};
}  // namespace

const std::array<const char*, 3> kPluginTypeRows{"Plugin For CorelDraw", "Plugin For AutoCAD",
                                                 "Plugin For Illustrator CS"};
const std::array<const char*, 4> kLanguageRows{"简体中文", "Traditional Chinese", "English", "Other"};

const MainWindowTexts& MainWindowTextsFor(bool chinese) { return chinese ? kChineseTexts : kEnglishTexts; }

InstallPathTexts InstallPathTextsFor(LanguageIndex language, VersionLabel label) {
    const bool illustrator = label == VersionLabel::Illustrator;
    if (IsChinese(language)) {
        return {"选择安装目录", illustrator ? "Illustrator版本:" : "CorelDraw版本:",
                "自动安装",     "安装目录:",
                "浏览",         "确定",
                "取消"};
    }
    return {"Select install path",
            illustrator ? "Illustrator Version:" : "CorelDraw Version:",
            "Auto to Install",
            "Install Path:",
            "Browse",
            "OK",
            "Cancel"};
}

}  // namespace texts
