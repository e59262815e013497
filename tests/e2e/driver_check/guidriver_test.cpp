// The driver's own checks, on a small dialog of ours: typing, check boxes,
// list boxes, message boxes, exit codes, and what it refuses to do.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "check_app.h"
#include "guidriver/find.h"
#include "guidriver/process.h"
#include "support/setup_run.h"

namespace {

using guidriver::Duration;
using guidriver::DriverError;
using guidriver::Window;

// Each wait in the checks below uses this; the first wait for the dialog in SetUp gets 60 s
// instead.
constexpr Duration kTimeout(30000);
// The error-text test below expects this caption as the only window the process has.
constexpr char kCaption[] = "驱动检查 Driver check";

// Each test starts a fresh check app and waits for its dialog; process_ is optional so a test can
// drop it with reset(), which ends the program.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        process_.emplace(guidriver::StartedProcess::Start(e2e::WindowsPathOf(E2E_CHECK_APP)));
        dialog_ = guidriver::WaitForWindow(kCaption, process_->Id(), Duration(60000));
    }
    Window Item(int id) const { return dialog_.Control(id); }
    // Polls the label until it reads the event, so a late notification still passes and a missing
    // one fails with a DriverError after kTimeout.
    void ExpectEvent(const std::string& event) const { Item(IDC_CHECK_EVENT).WaitForText(event, kTimeout); }

    std::optional<guidriver::StartedProcess> process_;
    Window dialog_;
};

TEST_F(Driver, TypedTextReadsBackAndNotifiesTheDialog) {
    // Mixes backslashes, Chinese characters and a space, so the round trip through the wide edit
    // control and back carries UTF-8 text both ways.
    const std::string text = "C:\\安装 路径\\BeamDraft";
    Item(IDC_CHECK_EDIT).Type(text);
    EXPECT_EQ(Item(IDC_CHECK_EDIT).Text(), text);
    ExpectEvent("changed " + text);
}

TEST_F(Driver, ClickTogglesCheckBox) {
    const Window box = Item(IDC_CHECK_BOX);
    EXPECT_FALSE(box.IsChecked());
    box.Click();
    // Click can return before the button changes state, so the state is polled rather than read
    // once.
    EXPECT_TRUE(guidriver::PollUntil(kTimeout, [&] { return box.IsChecked(); }));
    EXPECT_EQ(box.Text(), "Option 选项");
}

TEST_F(Driver, SelectsListBoxRowWithNotification) {
    const Window list = Item(IDC_CHECK_LIST);
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"first", "第二", "third"}));
    // No row is selected before the first selection, and the list reports that as -1.
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_EQ(list.SelectText("第二"), 1);
    EXPECT_EQ(list.SelectedRow(), 1);
    ExpectEvent("row 1");
    // Row 3 is past the last of the three rows (0 to 2); neither failed select may move the
    // selection off row 1, as the last check confirms.
    EXPECT_THROW(list.SelectRow(3), DriverError);
    EXPECT_THROW(list.SelectText("fourth"), DriverError);
    EXPECT_EQ(list.SelectedRow(), 1);
}

TEST_F(Driver, ReadsAndAnswersMessageBox) {
    Item(IDC_CHECK_EDIT).Type("安装成功!");
    Item(IDC_CHECK_SHOW).Click();
    const Window box = guidriver::WaitForMessageBox(process_->Id(), kTimeout, "Check");
    EXPECT_EQ(box.MessageText(), "安装成功!\n第二行");
    // While the message box is open its owner dialog is disabled, and Click refuses a disabled
    // control with a DriverError.
    EXPECT_THROW(Item(IDC_CHECK_SHOW).Click(), DriverError) << "the dialog behind the message box is disabled";
    box.PressOk();
    box.WaitUntilClosed(kTimeout);
    // MessageBoxW returns IDOK, which is 1, and the check app shows the answer on its label.
    ExpectEvent("answer 1");
}

TEST_F(Driver, ReportsExitCodeAfterCloseBox) {
    Item(IDC_CHECK_BOX).Click();
    ASSERT_TRUE(guidriver::PollUntil(kTimeout, [&] { return Item(IDC_CHECK_BOX).IsChecked(); }));
    // A zero wait gives no exit code while the program runs; SC_CLOSE then reaches the dialog as
    // IDCANCEL, which ends it with 21 because the box is checked.
    EXPECT_FALSE(process_->WaitForExit(Duration(0)).has_value());
    dialog_.SystemCommand(SC_CLOSE);
    EXPECT_EQ(process_->WaitForExit(kTimeout), std::optional<DWORD>(21));
}

TEST_F(Driver, WaitsEndWithErrorsThatSayWhatWasThere) {
    try {
        guidriver::WaitForWindow("Nowhere", process_->Id(), Duration(500));
        FAIL() << "found a window that is not there";
    } catch (const DriverError& error) {
        // The wait is shown in whole seconds, so 500 ms reads "0 s", and the message names every
        // top-level window of the process, here only the check dialog.
        EXPECT_EQ(std::string(error.what()),
                  std::string("no window \"Nowhere\" after 0 s; windows: \"") + kCaption + "\"");
    }
    // Control throws when the dialog has no child with the given id.
    EXPECT_THROW(dialog_.Control(4242), DriverError);
    EXPECT_THROW(Item(IDC_CHECK_EVENT).WaitForText("never", Duration(300)), DriverError);
}

TEST_F(Driver, EndsItsProcessWhenDropped) {
    const DWORD id = process_->Id();
    // Dropping the StartedProcess ends the still running program through its destructor, so its
    // windows disappear.
    process_.reset();
    EXPECT_TRUE(guidriver::PollUntil(kTimeout, [&] { return guidriver::TopLevelWindows(id).empty(); }));
    EXPECT_FALSE(dialog_.Exists());
}

}  // namespace
