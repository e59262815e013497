/*
 * Defines three failure message sets and picks one by the Language list row. The plain English set
 * shares every text with the Traditional Chinese row's set except the product-busy message. The
 * success text depends only on whether the row is Simplified Chinese.
 */
#include "texts/message_set.h"

namespace texts {
namespace {

// The strings are matched to MessageSet's fields by position, so each must stay in its slot: the
// first is product-busy and the last is installation-running.
constexpr MessageSet kChinese{"安装失败! 关闭正在运行的BeamDraft后重试",
                              "错误的文件目录!",
                              "请关闭CorelDraw,然后再重试!",
                              "找不到CorelDraw!",
                              "请关闭AutoCAD,然后再重试!",
                              "找不到AutoCAD!",
                              "无法将文件解压到Illustrator目录,请关闭Illustrator,然后再重试!",
                              "安装程序已损坏,请重新下载!",
                              "安装程序所在文件夹的路径含有本系统无法识别的字符,请将Setup.exe及其所有文件夹"
                              "移到路径只含英文字母的文件夹(如C:\\BeamDraft Setup),然后再运行!",
                              "另一个安装程序正在运行,请在它结束后再试!",
                              "正在安装BeamDraft,请等待安装完成!"};
// Chosen for the Traditional Chinese row, although all its texts are English.
constexpr MessageSet kEnglishForTraditional{"error! please Close the BeamDraft!",
                                            "The path is error!",
                                            "Please Close CorelDraw, and try to Install!",
                                            "Can't find Coreldraw!",
                                            "Please Close AutoCAD, and try to Install!",
                                            "Can't find AutoCAD!",
                                            "Can't unpack the files into the Illustrator folder, "
                                            "please Close Illustrator, and try to Install!",
                                            "The Setup is damaged, please download it again!",
                                            "The path of the Setup's folder has characters this system "
                                            "cannot read. Please move Setup.exe and all its folders to a "
                                            "folder such as C:\\BeamDraft Setup, and run it again!",
                                            "Another Setup is running, please try again after it ends!",
                                            "Installing BeamDraft, please wait until it is done!"};
// Reuses the Traditional set's pointers, so the two English sets can differ only in the first
// text. This works only because kEnglishForTraditional is constexpr and its members can be read at
// compile time.
constexpr MessageSet kEnglish{"Can't copy files, error!",
                              kEnglishForTraditional.pathError,
                              kEnglishForTraditional.closeCorelDraw,
                              kEnglishForTraditional.corelDrawMissing,
                              kEnglishForTraditional.closeAutoCad,
                              kEnglishForTraditional.autoCadMissing,
                              kEnglishForTraditional.closeIllustrator,
                              kEnglishForTraditional.setupDamaged,
                              kEnglishForTraditional.setupFolderUnheld,
                              kEnglishForTraditional.anotherSetupRunning,
                              kEnglishForTraditional.installationRunning};

}  // namespace

// Row 0 gives Chinese and row 1 the Traditional set; rows 2 and 3, -1 and any other row fall
// through to plain English.
const MessageSet& MessageSetFor(LanguageIndex language) {
    if (language.row == kSimplifiedChineseRow) return kChinese;
    if (language.row == kTraditionalChineseRow) return kEnglishForTraditional;
    return kEnglish;
}

// Unlike MessageSetFor, this gives the Traditional Chinese row the same English text as every
// other non-Chinese row.
const char* SuccessMessageFor(LanguageIndex language) { return IsChinese(language) ? "安装成功!" : "Install OK!"; }

}  // namespace texts
