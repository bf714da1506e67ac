// The toolbar-and-menu commands of the main window: edit commands, grid copy, links,
// property database, document commands, exit, toolbar options and layouts.
#include "app/command_dispatch.h"
#include "app/main_window_host_impl.h"
#include "app/thermix_main.h"
#include "app/thermix_work.h"
#include "app/start_form.h"
#include "app/toolbar_form.h"
#include "files/document_file.h"
#include "common/preference_records.h"
#include "common/program_identity.h"
#include "common/safe_file.h"
#include "common/ui/help_topic.h"
#include "common/search_paths.h"
#include "common/section_writer.h"
#include "common/session_state.h"
#include "files/settings_file.h"
#include "app/document_commands.h"
#include "platform/file_dialog.h"
#include "platform/grid_control.h"
#include "platform/grid_model.h"
#include "platform/toolbar_control.h"
#include "printing/output_report.h"
#include "printing/print_dialogs.h"
#include "preferences/output_mod.h"
#include "preferences/ui/output_preference_form.h"
#include "preferences/ui/unit_change_form.h"
#include "input_panel_setups.h"
#include "program_tables.h"
#include "recording_user_interface.h"
#include "scripted_file_dialogs.h"
#include "temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/time.h>

namespace vq {
namespace {

TEST(EditCommands, CutCopyPasteAndDeleteOnTheSelection)
{
    const auto cut = ApplyTextEdit(U"12°345", 1, 2, TextEditCommand::Cut, U"x");
    EXPECT_EQ(cut.clipboard, "2°");
    EXPECT_EQ(cut.text, "1345");
    EXPECT_TRUE(cut.textChanged && cut.clipboardChanged);

    const auto copy = ApplyTextEdit(U"12345", 1, 2, TextEditCommand::Copy, U"x");
    EXPECT_EQ(copy.clipboard, "23");
    EXPECT_FALSE(copy.textChanged);

    EXPECT_EQ(ApplyTextEdit(U"12345", 1, 2, TextEditCommand::Paste, U"ab").text, "1ab45");
    EXPECT_EQ(ApplyTextEdit(U"12345", 5, 0, TextEditCommand::Paste, U"ab").text, "12345ab");
    EXPECT_FALSE(ApplyTextEdit(U"12345", 1, 2, TextEditCommand::Paste, U"ab").clipboardChanged);
    EXPECT_EQ(ApplyTextEdit(U"12345", 0, 5, TextEditCommand::Delete, U"").text, "");
    // A selection past the end is cut back to the text.
    EXPECT_EQ(ApplyTextEdit(U"12", 1, 9, TextEditCommand::Cut, U"").clipboard, "2");
    EXPECT_EQ(ApplyTextEdit(U"12", 7, 1, TextEditCommand::Delete, U"").text, "12");
}

GridModel CopyGrid()
{
    GridModel grid;
    grid.SetRows(3);
    grid.SetCols(3);
    const char* texts[3][3] = {{"", "Point 1", "Pressure\r\n(psia)"}, {"h", "1", "2"}, {"s", "3", "4"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetTextMatrix(r, c, texts[r][c]);
    return grid;
}

TEST(GridCopy, WholeGridTakesHeadersAndPartsDoNot)
{
    const GridModel grid = CopyGrid();
    EXPECT_EQ(GridCopyText(grid, 1, 1, 2, 2), "\tPoint 1\tPressure (psia)\nh\t1\t2\ns\t3\t4\n");
    // All data rows of one column take the header; all data columns of a row the label.
    EXPECT_EQ(GridCopyText(grid, 1, 2, 2, 2), "Pressure (psia)\n2\n4\n");
    EXPECT_EQ(GridCopyText(grid, 2, 1, 2, 2), "s\t3\t4\n");
    EXPECT_EQ(GridCopyText(grid, 2, 2, 2, 2), "4\n");
    EXPECT_EQ(GridCopyText(grid, 1, 1, 1, 1), "1\n");
    EXPECT_EQ(GridCopyText(grid, 2, 2, 1, 2), "Pressure (psia)\n2\n4\n");
    EXPECT_EQ(GridCopyText(grid, 1, 2, 1, 1), "h\t1\t2\n");
    EXPECT_EQ(GridCopyText(GridModel(), 1, 1, 0, 0), "");
}

TEST(Links, SupportFileOverridesTheMakersAddresses)
{
    EXPECT_EQ(HomePageTarget(""), MakerHomePage);
    EXPECT_EQ(HomePageTarget("http://dist.example/x more\r\n"), "http://dist.example/x");
    EXPECT_EQ(HomePageTarget("https://dist.example\r\n"), MakerHomePage);
    EXPECT_EQ(HomePageTarget("www.dist.example\r\n"), MakerHomePage);

    EXPECT_EQ(SupportEmailTarget(""), "mailto:" + MakerSupportEmail);
    EXPECT_EQ(SupportEmailTarget("http://d.example\r\nDistributor\r\nmailto:help@d.example\r\nPhone\r\n"),
              "mailto:help@d.example");
    EXPECT_EQ(SupportEmailTarget("http://d.example\r\nDistributor\r\nhelp@d.example\r\n"),
              "mailto:" + MakerSupportEmail);
    EXPECT_EQ(SupportEmailTarget("one line only"), "mailto:" + MakerSupportEmail);
    EXPECT_EQ(SupportEmailTarget("a\r\nb\r\n"), "mailto:" + MakerSupportEmail);

    EXPECT_EQ(LatestReleaseTarget("VapoQuant"), MakerWebSite + "/products/utilities/vapoquant/release.php");
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SetUpProgramTables();
        SettingsFilePath = folder.File("Thermix2.ini");
        CustomToolbarFile = folder.File("VQUser2.tb");
        test::WriteFileBytes(SettingsFilePath, "VAPOQUANT INI FILE\r\n");
        main = std::make_unique<ThermixMain>();
        host = std::make_unique<ThermixMainHost>(*main);
        InstallMainWindowHost(host.get());
        main->NewInputFile();
        DocumentSaved = true;
        SetProgramEndHandler([this] { ++ends; });
    }
    void TearDown() override
    {
        SetProgramEndHandler({});
        InstallMainWindowHost(nullptr);
        main.reset();
        SettingsFilePath.clear();
        CustomToolbarFile.clear();
        test::SetUpProgramTables();
    }
    QAction* Action(int id) { return main->ABR_Main->Action(id); }
    // The menu of the menu bar with that title, null when there is none.
    QMenu* BarMenu(const QString& title)
    {
        for (QAction* a : main->menuBar()->actions())
            if (a->menu() && a->text() == title)
                return a->menu();
        return nullptr;
    }
    // Clicks the first value cell of the results grid with the mouse.
    void ClickFirstValue()
    {
        GridControl* grid = main->GRD_Output;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    }
    // Calculates the first Single Point with the Calculate button and clicks its first value.
    void CalculateAndClickFirstValue()
    {
        test::FillPanel(*main, test::PanelSetups[0]);
        QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
        QApplication::processEvents();
        ClickFirstValue();
    }
    // Opens a menu of the menu bar and clicks one of its entries with the mouse.
    void ClickMenuEntry(const QString& menuTitle, int toolId)
    {
        QMenuBar* bar = main->menuBar();
        QMenu* menu = BarMenu(menuTitle);
        ASSERT_NE(menu, nullptr) << menuTitle.toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Action(toolId)).center());
    }
    // The button of a tool on a shown toolbar, null when none shows it.
    QWidget* ToolbarButton(int toolId)
    {
        QApplication::processEvents();
        for (QToolBar* bar : main->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(Action(toolId)); button && bar->isVisible())
                return button;
        return nullptr;
    }
    // Acts on the Customize dialog once it shows and closes it by its Close button once
    // its own loop has run, as the user does; openerLived tells whether opener was
    // still there then.
    static void OnCustomizeDialog(std::function<void(QDialog*)> act, QPointer<QObject> opener, bool& openerLived)
    {
        QTimer::singleShot(0, [=, &openerLived] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(dialog);
            QTimer::singleShot(0, dialog, [=, &openerLived] {
                openerLived = !opener.isNull();
                QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close),
                                  Qt::LeftButton);
            });
        });
    }
    // Options > Toolbar Options..., Set as Default, then the window is closed.
    void SetToolbarDefaultsFromTheWindow()
    {
        QTimer::singleShot(0, [] {
            auto* form = qobject_cast<ToolbarForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            QTest::mouseClick(form->BTN_SetDefault, Qt::LeftButton);
            form->reject();
        });
        Action(ToolToolbarOptions)->trigger();
    }
    static void ClickButton(QDialog* dialog, const QString& text)
    {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text)
                QTest::mouseClick(b, Qt::LeftButton);
    }
    // Options > Output Control... with the mouse; act runs on the shown dialog, which
    // is then closed by Cancel unless act closed it.
    void OnOutputControl(std::function<void(OutputPreferenceForm*)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* form = qobject_cast<OutputPreferenceForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            act(form);
            if (form->isVisible())
                QTest::mouseClick(form->BTN_Cancel, Qt::LeftButton);
        });
        ClickMenuEntry("&Options", ToolOutputControl);
    }

    test::RecordingUserInterface ui;
    test::TempFolder folder;
    std::unique_ptr<ThermixMain> main;
    std::unique_ptr<ThermixMainHost> host;
    test::ScriptedFileDialogs dialogs;
    std::vector<FileDialogRequest>& requests = dialogs.requests;
    std::vector<FileDialogResult>& answers = dialogs.answers;
    int ends = 0;
};

TEST_F(CommandsTest, EditCommandsWorkOnTheFocusedTextBox)
{
    main->TXT_State1->setText("1500");
    main->TXT_State1->setFocus();
    main->TXT_State1->setSelection(1, 2);
    main->ABR_Main_Click(ToolCut);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "50");
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "10");
    main->TXT_State1->setCursorPosition(1);
    main->ABR_Main_Click(ToolPaste);
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "1500");

    // The grid copies its selection; elsewhere the command only beeps.
    GridModel& grid = main->GRD_Output->Model();
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetTextMatrix(1, 1, "7.5");
    grid.SetSelection(1, 1, 1, 1);
    main->GRD_Output->setFocus();
    main->ABR_Main_Click(ToolCopy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "\t\n\t7.5\n");
    EXPECT_EQ(ui.beeps, 0);
    main->ABR_Main_Click(ToolPaste);
    EXPECT_EQ(ui.beeps, 1);
    main->CMB_State1->setFocus();
    main->ABR_Main_Click(ToolCopy);
    EXPECT_EQ(ui.beeps, 2);
}

TEST_F(CommandsTest, EditMenuOpenedByKeysWorksOnTheSelectionOfTheBox)
{
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QLineEdit* box = main->TXT_State1;
    // Selects all of the box, then Edit > the entry of that access key, all by keys.
    auto editByKeys = [box](const QString& text, Qt::Key entry) {
        box->setText(text);
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, entry);
        EXPECT_EQ(QApplication::focusWidget(), box);
    };
    QApplication::clipboard()->setText("old");
    editByKeys("1500", Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "1500");
    EXPECT_EQ(box->selectedText(), "1500");
    editByKeys("250", Qt::Key_T);
    EXPECT_EQ(QApplication::clipboard()->text(), "250");
    EXPECT_EQ(box->text(), "");
    editByKeys("75", Qt::Key_D);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "250");
}

TEST_F(CommandsTest, GridCopiesTheSelectionWhicheverWayItWasMade)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QClipboard* clipboard = QApplication::clipboard();
    const auto copied = [&] { return clipboard->text().toStdString(); };

    // Nothing selected: Copy and Cut keep what the clipboard holds.
    clipboard->setText("kept");
    main->TXT_State1->setText("1500");
    main->TXT_State1->setFocus();
    main->TXT_State1->setCursorPosition(2);
    Action(ToolCut)->trigger();
    Action(ToolCopy)->trigger();
    EXPECT_EQ(copied(), "kept");
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "1500");

    GridModel& grid = main->GRD_Output->Model();
    grid.SetRows(4);
    grid.SetCols(4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
    GridControl* view = main->GRD_Output;
    view->setFocus();
    Action(ToolCopy)->trigger();
    EXPECT_EQ(copied(), "kept");

    const auto click = [&](int row, int col, Qt::KeyboardModifiers modifiers) {
        const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    // Down-right, up-left, up-right and down-left, by Edit > Copy and by Ctrl+C.
    const int corners[4][4] = {{1, 1, 2, 2}, {2, 2, 1, 1}, {2, 1, 1, 2}, {1, 2, 2, 1}};
    for (const auto& c : corners) {
        click(c[0], c[1], Qt::NoModifier);
        click(c[2], c[3], Qt::ShiftModifier);
        clipboard->setText("kept");
        Action(ToolCopy)->trigger();
        EXPECT_EQ(copied(), "11\t12\n21\t22\n");
        clipboard->setText("kept");
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(copied(), "11\t12\n21\t22\n");
    }

    // Ctrl+A from a middle cell copies everything, headers too.
    click(2, 2, Qt::NoModifier);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    Action(ToolCopy)->trigger();
    EXPECT_EQ(copied(), "00\t01\t02\t03\n10\t11\t12\t13\n20\t21\t22\t23\n30\t31\t32\t33\n");
}

TEST_F(CommandsTest, TabLeavesTheResultsGridAndArrowsMoveInIt)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    test::FillPanel(*main, test::PanelSetups[4]);
    ui.mode = RangeMode;
    QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
    ASSERT_TRUE(ui.messages.empty()) << ui.LastMessage();
    GridControl* grid = main->GRD_Output;
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    grid->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    press(Qt::Key_End);
    EXPECT_EQ(grid->currentIndex().column(), grid->model()->columnCount() - 1);
    press(Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, grid);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), grid);
    EXPECT_NE(QApplication::focusWidget(), next);
}

TEST_F(CommandsTest, TheGraphWindowOpensWholeOnASmallScreen)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    const QRect screen = main->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(800, 600)) << "smaller than the window's opening size";
    test::FillPanel(*main, test::PanelSetups[4]);
    ui.mode = RangeMode;
    QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
    ASSERT_TRUE(ui.messages.empty()) << ui.LastMessage();
    QRect placed;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        placed = form->frameGeometry();
        form->reject();
    });
    ClickMenuEntry("&Options", ToolCreateGraph);
    ASSERT_FALSE(placed.isNull());
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                         << placed.height();
}

TEST_F(CommandsTest, AFillLeavesNoHiddenSelectionToCopy)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    test::FillPanel(*main, test::PanelSetups[0]);
    QClipboard* clipboard = QApplication::clipboard();
    GridControl* grid = main->GRD_Output;
    QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().count('\n'), grid->model()->rowCount() + 1);

    // The same shape again: nothing shows selected, so nothing is copied.
    QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(grid->selectionModel()->hasSelection());
    clipboard->setText("kept");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "kept");
}

TEST_F(CommandsTest, CopyAfterTheUnitPopupOfARowHeadingTakesTheLineTheGridShows)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    GridControl* grid = main->GRD_Output;
    const GridModel& cells = grid->Model();
    CalculateAndClickFirstValue();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);

    // Double-click the heading of the density row; its unit popup is cancelled.
    int row = 1;
    while (row < cells.Rows() && !cells.TextMatrix(row, 0).starts_with("Density"))
        ++row;
    ASSERT_LT(row, cells.Rows());
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<UnitChangeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->BTN_Cancel, Qt::LeftButton);
    });
    QHeaderView* headings = grid->verticalHeader();
    const int y = headings->sectionViewportPosition(row - 1) + headings->sectionSize(row - 1) / 2;
    QTest::mouseDClick(headings->viewport(), Qt::LeftButton, {}, QPoint(5, y));

    // The grid shows that line selected, and Copy takes it.
    const QModelIndexList shown = grid->selectionModel()->selectedIndexes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().row(), row - 1);
    ClickMenuEntry("&Edit", ToolCopy);
    QClipboard* clipboard = QApplication::clipboard();
    EXPECT_EQ(clipboard->text().toStdString(), cells.TextMatrix(row, 0) + "\t" + cells.TextMatrix(row, 1) + "\n");
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().count('\n'), cells.Rows());
}

TEST_F(CommandsTest, ADoubleClickOnTheEmptyPartOfAHeadingBarLeavesTheSelectionShown)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    GridControl* grid = main->GRD_Output;
    const GridModel& cells = grid->Model();
    CalculateAndClickFirstValue();
    int popups = 0;
    QHeaderView* rows = grid->verticalHeader();
    QHeaderView* cols = grid->horizontalHeader();
    ASSERT_LT(rows->length(), rows->height()) << "no empty part below the last row";
    for (auto [bar, empty] : {std::pair{rows, QPoint(5, rows->length() + 5)},
                              std::pair{cols, QPoint(cols->length() + 5, cols->height() / 2)}}) {
        // Tied to the grid: with no popup to close it must not outlive the test.
        QTimer::singleShot(0, grid, [&popups] {
            if (QWidget* popup = QApplication::activeModalWidget()) {
                ++popups;
                popup->close();
            }
        });
        QTest::mouseDClick(bar->viewport(), Qt::LeftButton, {}, empty);
        const QModelIndexList shown = grid->selectionModel()->selectedIndexes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front(), grid->model()->index(0, 0));
        ClickMenuEntry("&Edit", ToolCopy);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  cells.TextMatrix(1, 0) + "\t" + cells.TextMatrix(1, 1) + "\n");
    }
    EXPECT_EQ(popups, 0);
}

TEST_F(CommandsTest, CopyAndSaveOutputKeepAWrappedLabelOnItsRow)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    GridControl* grid = main->GRD_Output;
    const GridModel& cells = grid->Model();
    OutputPrefs.WrapHeaders[0] = 1;
    OutputPrefs.RowColOrder[1] = 0; // Range values in rows: a parameter per row
    ResetOutputReportState();
    answers = {{0, folder.File("wrapped.out"), "wrapped.out"}};
    for (int setup : {0, 4}) { // Single Point, Range
        test::FillPanel(*main, test::PanelSetups[setup]);
        QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
        QApplication::processEvents();
        int row = 1;
        while (row < cells.Rows() && cells.TextMatrix(row, 0).find("\r\n") == std::string::npos)
            ++row;
        ASSERT_LT(row, cells.Rows()) << "a wrapped label";
        ClickFirstValue();
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const std::string copied = QApplication::clipboard()->text().toStdString();
        EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), cells.Rows()) << copied;
        std::string label = cells.TextMatrix(row, 0);
        label.replace(label.find("\r\n"), 2, " ");
        EXPECT_NE(copied.find("\n" + label + "\t" + cells.TextMatrix(row, 1)), std::string::npos) << copied;

        // Save Output: every line of the first block as wide as its first heading line.
        QTimer::singleShot(0, [] {
            auto* form = qobject_cast<PrintFormatForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->BTN_OK->click();
        });
        ClickMenuEntry("&File", ToolSaveOutput);
        const std::string report = test::ReadFileBytes(OutputFileName);
        std::size_t at = report.find("*** Results ***") + 1;
        at = report.find("\r\n\r\n", at) + 4;
        const std::string block = report.substr(at, report.find("\r\n\r\n", at) - at);
        std::vector<std::string> lines;
        for (std::size_t from = 0, end = 0; end != std::string::npos; from = end + 2)
            lines.push_back(block.substr(from, (end = block.find("\r\n", from)) - from));
        ASSERT_EQ(lines.size(), GetGridHeaderLines(cells) + 1u + (cells.Rows() - 1u)) << report;
        for (const std::string& line : lines)
            EXPECT_TRUE(line == " " || QString::fromStdString(line).size() == QString::fromStdString(lines[0]).size())
                << line;
        const std::string& body = lines[static_cast<std::size_t>(GetGridHeaderLines(cells) + row)];
        EXPECT_EQ(body.substr(body.find_first_not_of(' '), label.size() + 2), label + "  ") << block;
    }
    ResetOutputReportState();
}

TEST_F(CommandsTest, AltLettersTypeNothingIntoTextBoxes)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    test::FillPanel(*main, test::PanelSetups[1]);
    main->TXT_State1->setText("100");
    main->TXT_State2->clear();
    ASSERT_FALSE(main->BTN_Calculate->isEnabled());
    main->TXT_State1->setFocus();
    // Calculate is disabled and no label of Two Points uses V.
    for (Qt::Key key : {Qt::Key_C, Qt::Key_V, Qt::Key_1})
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), main->TXT_State1);
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "100");
    // AltGr still composes its characters.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_At, Qt::GroupSwitchModifier);
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "100@");
    // An access key still acts.
    main->TXT_State1->setText("100");
    main->TXT_State2->setText("2800");
    ui.mode = 1;
    ASSERT_TRUE(main->BTN_Calculate->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->GRD_Output->Model().Rows() > 0; }));
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage();
}

TEST_F(CommandsTest, PropertyDatabaseToolsAndInertTools)
{
    main->GRD_Output->Model().SetRows(3);
    main->ABR_Main_Click(ToolPropertyNBS);
    EXPECT_FALSE(UseIF97);
    EXPECT_TRUE(Action(ToolPropertyNBS)->isChecked());
    EXPECT_FALSE(Action(ToolPropertyIF97)->isChecked());
    EXPECT_EQ(main->LBL_PropertySourceName->text().toStdString(), "NBS Steam Tables (1984)");
    EXPECT_EQ(main->GRD_Output->Model().Rows(), 0);

    main->ABR_Main_Click(ToolPropertyIF97);
    main->GRD_Output->Model().SetRows(3);
    main->ABR_Main_Click(ToolPropertyIF97); // already chosen: still clears the output
    EXPECT_TRUE(UseIF97);
    EXPECT_TRUE(Action(ToolPropertyIF97)->isChecked());
    EXPECT_EQ(main->GRD_Output->Model().Rows(), 0);

    main->TXT_State1->setText("12");
    for (int id : {1000, 1100, 1200, 1300, 1105, 1208, 1400, 9999, -1})
        main->ABR_Main_Click(id);
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "12");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(requests.empty());
}

TEST_F(CommandsTest, ToolStatesHoldOverALayoutLoad)
{
    main->SetToolEnabled(ToolPrint, false);
    main->SetToolEnabled(ToolSave, true);
    EXPECT_FALSE(Action(ToolPrint)->isEnabled());
    EXPECT_FALSE(main->IsToolEnabled(ToolPrint));
    const std::string shipped = folder.File("Thermix2.tb");
    test::WriteFileBytes(shipped, BuiltInToolbarLayout().Save());
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, "");
    EXPECT_FALSE(Action(ToolPrint)->isEnabled());
    EXPECT_TRUE(Action(ToolSave)->isEnabled());
    main->SetToolEnabled(ToolPrint, true);
    EXPECT_TRUE(Action(ToolPrint)->isEnabled());
}

TEST_F(CommandsTest, SaveGoesToSaveAsForAnUntitledDocument)
{
    for (const char* name : {"Untitled", " untitled ", "UNTITLED"}) {
        DocumentName = name;
        main->ABR_Main_Click(ToolSave);
        ASSERT_FALSE(requests.empty()) << name;
        EXPECT_EQ(requests.back().title, "Save As");
        requests.clear();
    }
    // Untitled proposes "*.vpq"; other names propose themselves.
    DocumentName = "Untitled";
    main->ABR_Main_Click(ToolSaveAs);
    EXPECT_EQ(requests.back().fileName, "*.vpq");
    EXPECT_EQ(requests.back().filter, "Orm Vapoquant (*.vpq)|*.vpq");
    EXPECT_EQ(requests.back().defaultExtension, "vpq");
    DocumentName = " untitled ";
    main->ABR_Main_Click(ToolSaveAs);
    EXPECT_EQ(requests.back().fileName, " untitled ");
}

TEST_F(CommandsTest, SaveAsNamesTheDocumentOnlyWhenWritten)
{
    const std::string path = folder.File("boiler.vpq");
    answers = {{0, path, "boiler.vpq"}};
    DocumentSaved = false;
    bool cancelled = true;
    ShowSaveAsDialog(cancelled);
    EXPECT_FALSE(cancelled) << ui.LastMessage();
    EXPECT_EQ(DocumentName, "boiler.vpq");
    EXPECT_EQ(CurrentInputFile, path);
    EXPECT_EQ(RecentFiles[0], path);
    EXPECT_TRUE(Action(ToolRecentFile1)->isVisible());
    EXPECT_TRUE(Action(ToolRecentFile1)->text().startsWith("&1 "));
    EXPECT_FALSE(Action(ToolRecentFile1 + 1)->isVisible());
    EXPECT_TRUE(DocumentSaved);
    EXPECT_EQ(main->windowTitle().toStdString(), ProgramTitle + " - boiler.vpq");
    EXPECT_NE(test::ReadFileBytes(SettingsFilePath).find("1=" + path), std::string::npos);

    // Save writes under the same name without a dialog.
    main->TXT_State1->setText("42");
    main->ABR_Main_Click(ToolSave);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_NE(test::ReadFileBytes(path).find("42"), std::string::npos);

    // A file that cannot be written keeps the old name and counts as cancelled.
    answers = {{0, folder.File("gone/x.vpq"), "x.vpq"}};
    DocumentSaved = false;
    cancelled = false;
    ShowSaveAsDialog(cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(DocumentName, "boiler.vpq");
    EXPECT_EQ(CurrentInputFile, path);
    EXPECT_FALSE(DocumentSaved);

    cancelled = false;
    ShowSaveAsDialog(cancelled); // no answer: the user cancels
    EXPECT_TRUE(cancelled);
}

TEST_F(CommandsTest, SaveAsAsksOnceBeforeReplacingTheFileItWillWrite)
{
    // The dialog gives back a bare "doc", which is written as "doc.vpq", which is there.
    const std::string path = folder.File("doc.vpq");
    test::WriteFileBytes(path, "old\r\n");
    answers = {{0, folder.File("doc"), "doc"}};
    ui.answers = {Answer::No};
    Action(ToolSaveAs)->trigger();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "doc.vpq already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(ui.questions[0].title, "Save As");
    // No keeps the file and shows the dialog again on that name (here cancelled).
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].fileName, path);
    EXPECT_EQ(test::ReadFileBytes(path), "old\r\n");
    EXPECT_EQ(DocumentName, "Untitled");

    answers = {{0, folder.File("doc"), "doc"}};
    ui.answers = {Answer::Yes};
    Action(ToolSaveAs)->trigger();
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(DocumentName, "doc.vpq");
    EXPECT_NE(test::ReadFileBytes(path), "old\r\n");
}

TEST_F(CommandsTest, SaveAsReplacesAFileTheDialogConfirmedWithoutAskingAgain)
{
    const std::string path = folder.File("doc.vpq");
    test::WriteFileBytes(path, "old\r\n");
    answers = {{0, path, "doc.vpq", 1}};
    Action(ToolSaveAs)->trigger();
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(DocumentName, "doc.vpq");
    EXPECT_NE(test::ReadFileBytes(path), "old\r\n");
}

TEST_F(CommandsTest, OpenAndNewAskAboutUnsavedChanges)
{
    const std::string path = folder.File("plant.vpq");
    answers = {{0, path, "plant.vpq"}};
    main->TXT_State1->setText("250");
    bool unused = false;
    ShowSaveAsDialog(unused);
    ASSERT_TRUE(std::filesystem::exists(path));

    main->ABR_Main_Click(ToolNew);
    EXPECT_EQ(DocumentName, "Untitled");
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "");

    // Cancel in the Open dialog changes nothing and shows nothing.
    DocumentSaved = false;
    main->ABR_Main_Click(ToolOpen);
    EXPECT_EQ(requests.back().title, "Open");
    EXPECT_EQ(requests.back().filter, "Orm Vapoquant (*.vpq)|*.vpq|All (*.*)|*.*");
    EXPECT_TRUE(ui.questions.empty());

    // Cancel in the save question stops Open; then No opens the file.
    answers = {{0, path, "plant.vpq"}, {0, path, "plant.vpq"}};
    ui.answers = {Answer::Cancel, Answer::No};
    main->ABR_Main_Click(ToolOpen);
    EXPECT_EQ(DocumentName, "Untitled");
    main->ABR_Main_Click(ToolOpen);
    EXPECT_EQ(DocumentName, "plant.vpq");
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "250");

    // New with Cancel keeps the document.
    DocumentSaved = false;
    ui.answers = {Answer::Cancel};
    main->ABR_Main_Click(ToolNew);
    EXPECT_EQ(DocumentName, "plant.vpq");
    EXPECT_FALSE(DocumentSaved);
}

TEST_F(CommandsTest, ARefusedOpenNeitherRenamesNorOverwrites)
{
    const std::string notes = folder.File("notes.txt");
    test::WriteFileBytes(notes, "shopping list\r\n");
    CurrentInputFile = UntitledDocument;
    main->TXT_State1->setText("250");
    answers = {{0, notes, "notes.txt"}};
    ui.answers = {Answer::No};
    main->ABR_Main_Click(ToolOpen);
    EXPECT_EQ(ui.LastMessage(), "Input file is not an Orm Vapoquant input file.");
    EXPECT_EQ(DocumentName, "Untitled");
    EXPECT_EQ(CurrentInputFile, "Untitled");
    EXPECT_EQ(main->windowTitle().toStdString(), ProgramTitle + " - Untitled");
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "250") << "the document stays";
    requests.clear();
    main->ABR_Main_Click(ToolSave); // asks for a name, and is cancelled
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Save As");
    EXPECT_EQ(test::ReadFileBytes(notes), "shopping list\r\n");

    // A named document keeps its name and file.
    const std::string plant = folder.File("plant.vpq");
    answers = {{0, plant, "plant.vpq"}, {0, notes, "notes.txt"}};
    main->ABR_Main_Click(ToolSaveAs);
    main->ABR_Main_Click(ToolOpen);
    EXPECT_EQ(DocumentName, "plant.vpq");
    EXPECT_EQ(CurrentInputFile, plant);
    EXPECT_EQ(main->windowTitle().toStdString(), ProgramTitle + " - plant.vpq");
    main->TXT_State1->setText("300");
    main->ABR_Main_Click(ToolSave);
    EXPECT_EQ(test::ReadFileBytes(notes), "shopping list\r\n");
    EXPECT_NE(test::ReadFileBytes(plant).find(",0,300"), std::string::npos);
}

TEST_F(CommandsTest, AnEmptyOrUnreadableFileLeavesTheOpenDocument)
{
    const std::string empty = folder.File("empty.vpq");
    const std::string header = folder.File("header.vpq");
    test::WriteFileBytes(empty, "");
    test::WriteFileBytes(header, "Orm Vapoquant Version 2.0 Input File\r\n");
    const std::string stage = "An error occurred reading file into Orm Vapoquant.\r\n";
    for (auto [path, message] : {std::pair{empty, stage + "Checking Vapoquant Version"},
                                 {header, stage + "Can't find [INPUT PREFERENCES] heading"},
                                 {std::string("/proc/self/mem"), stage + "Opening File"}}) {
        main->TXT_State1->setText("250");
        DocumentSaved = false;
        answers = {{0, path, "x.vpq"}};
        ui.answers = {Answer::No};
        Action(ToolOpen)->trigger();
        EXPECT_EQ(ui.LastMessage(), message);
        EXPECT_EQ(main->TXT_State1->text().toStdString(), "250") << path;
        EXPECT_FALSE(DocumentSaved);
        EXPECT_EQ(main->windowTitle().toStdString(), ProgramTitle + " - Untitled");
    }
}

TEST_F(CommandsTest, EveryModeComesBackAfterSaveAndOpen)
{
    const std::string path = folder.File("round.vpq");
    for (const LocaleSeparators& locale : {LocaleSeparators::English(), LocaleSeparators::German()}) {
        const ScopedLocaleSeparators scoped(locale);
        for (const test::PanelSetup& setup : test::PanelSetups) {
            test::FillPanel(*main, setup);
            const std::string before = test::PanelSnapshot(*main);
            answers = {{0, path, "round.vpq"}, {0, path, "round.vpq"}};
            main->ABR_Main_Click(ToolSaveAs);
            main->ABR_Main_Click(ToolNew);
            main->ABR_Main_Click(ToolOpen);
            EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage();
            EXPECT_EQ(test::PanelSnapshot(*main), before) << locale.decimal;
        }
    }
}

TEST_F(CommandsTest, AReopenedDocumentShowsItsNumbersInTheirDefaultText)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    test::FillPanel(*main, test::PanelSetups[4]);
    const std::string path = folder.File("small.vpq");
    for (const auto& [typed, shown] : {std::pair{"0.0001", "0.0001"}, {"0.00001", "1E-05"}}) {
        main->TXT_State2Inc->clear();
        QTest::keyClicks(main->TXT_State2Inc, typed);
        answers = {{0, path, "small.vpq"}, {0, path, "small.vpq"}};
        ClickMenuEntry("&File", ToolSaveAs);
        ClickMenuEntry("&File", ToolNew);
        ClickMenuEntry("&File", ToolOpen);
        ASSERT_TRUE(ui.messages.empty()) << ui.LastMessage();
        EXPECT_EQ(main->TXT_State2Inc->text().toStdString(), shown);
    }
}

TEST_F(CommandsTest, ValuesThatAreNotNumbersOpenAsEmptyBoxesAndAreNamed)
{
    const ScopedLocaleSeparators arabic({"\u066B", "\u066C"});
    test::FillPanel(*main, test::PanelSetups[4]);
    const std::string path = folder.File("typed.vpq");
    answers = {{0, path, "typed.vpq"}, {0, path, "typed.vpq"}};
    main->ABR_Main_Click(ToolSaveAs);
    std::string bytes = test::ReadFileBytes(path);
    const std::size_t at = bytes.find(",2,100,500,50\r\n");
    ASSERT_NE(at, std::string::npos);
    // An older document may hold the locale's decimal symbol.
    bytes.replace(at, 13, ",2,abc,2x00,5\u066B5");
    // One sign at most, as in the box.
    const std::size_t first = bytes.find(",MPa,2,1,,\r\n");
    ASSERT_NE(first, std::string::npos);
    bytes.replace(first, 10, ",MPa,2,+-1,,");
    test::WriteFileBytes(path, bytes);

    main->ABR_Main_Click(ToolOpen);
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "");
    EXPECT_EQ(main->TXT_State2->text().toStdString(), "");
    EXPECT_EQ(main->TXT_State2End->text().toStdString(), "");
    EXPECT_EQ(main->TXT_State2Inc->text().toStdString(), "5\u066B5");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The following items of " + path +
                                       " are not valid values and were skipped:\r\n\r\n      Property #1 Value, "
                                       "Property #2 Value, Property #2 End");
}

TEST_F(CommandsTest, PreferenceItemsThatAreNotValuesAreNamedOncePerFile)
{
    const std::string path = folder.File("items.vpq");
    answers = {{0, path, "items.vpq"}, {0, path, "items.vpq"}};
    main->ABR_Main_Click(ToolSaveAs);
    std::vector<std::string> lines = SplitFileLines(test::ReadFileBytes(path));
    // Units that their lists do not know: of a column, and of an input with its value.
    const std::string pressureUnits = OutputParams(PropPressure).Units;
    const std::vector<std::string> items = {"Unit System= SI", "Property Order= 1,2x,3",
                                            "Property Units= furlong,x," + OutputParams(PropEnthalpy).Units,
                                            "Digits= 99", "Use Exponential= yes", "Property #1=1,Pressure,furlong,0,100"};
    for (std::string& line : lines) {
        for (const std::string& item : items) {
            if (line.starts_with(item.substr(0, item.find('=') + 1)))
                line = item;
        }
    }
    test::WriteFileBytes(path, JoinFileLines(lines));
    test::WriteFileBytes(SettingsFilePath, "VAPOQUANT INI FILE\r\n[Output Preferences]\r\nMagnitude Limit= 99\r\n");

    main->ABR_Main_Click(ToolOpen);
    const std::string lead = " are not valid values and were skipped:\r\n\r\n      ";
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "The following items of " + SettingsFilePath + lead + "Magnitude Limit");
    EXPECT_EQ(ui.messages[1].text, "The following items of " + path + lead +
                                       "Unit System, Property Order, Property Units, Digits, Use Exponential, "
                                       "Property #1 Units");
    EXPECT_EQ(OutputParams(PropPressure).Units, pressureUnits);
    EXPECT_EQ(main->TXT_State1->text().toStdString(), "");
    EXPECT_EQ(OutputPrefs.Digits, 6);
    EXPECT_EQ(OutputPrefs.UseExponential, 0);
    EXPECT_EQ(OutputPrefs.NumParams, 2);
}

TEST_F(CommandsTest, ExitAsksSavesSettingsAndEnds)
{
    main->show();
    DocumentSaved = false;
    ui.answers = {Answer::Cancel};
    main->ABR_Main_Click(ToolExit);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(test::ReadFileBytes(SettingsFilePath), "VAPOQUANT INI FILE\r\n");
    EXPECT_FALSE(std::filesystem::exists(CustomToolbarFile));

    // A customised layout goes to the user's layout file; No does not save the document.
    main->ToolbarLayoutChanged = true;
    ui.answers = {Answer::No};
    main->ABR_Main_Click(ToolExit);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(requests.empty());
    const std::string settings = test::ReadFileBytes(SettingsFilePath);
    for (const char* heading : {"[Last Files]", "[Toolbar]", "[Property Database]"})
        EXPECT_NE(settings.find(heading), std::string::npos) << heading;
    EXPECT_LT(settings.find("[Last Files]"), settings.find("[Toolbar]"));
    EXPECT_LT(settings.find("[Toolbar]"), settings.find("[Property Database]"));
    EXPECT_TRUE(std::filesystem::exists(CustomToolbarFile));
    EXPECT_FALSE(main->ToolbarLayoutChanged);
    EXPECT_EQ(ui.questions.size(), 2u);
}

TEST_F(CommandsTest, ExitTellsOnceWhyTheSettingsWereNotStored)
{
    std::filesystem::remove(SettingsFilePath);
    std::filesystem::create_directory(SettingsFilePath); // unwritable, also for the superuser
    std::filesystem::create_directory(CustomToolbarFile);
    main->ToolbarLayoutChanged = true;
    main->show();
    Action(ToolExit)->trigger();
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error updating initialization file. User updates not made.\r\n" + SettingsFilePath +
                                       ": Not a file\r\n" + CustomToolbarFile + ": Is a directory");
}

TEST_F(CommandsTest, ExitWaitsForAnotherCopysSettingsLockOnce)
{
    // Another running copy holds the settings lock for good.
    const int other = ::open(folder.File(".Thermix2.ini.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    SetSettingsLockWait(std::chrono::seconds(1));
    main->show();
    // A wait for each of the three settings writes ends the test.
    const itimerval guard{{0, 0}, {2, 500000}};
    ::setitimer(ITIMER_REAL, &guard, nullptr);
    Action(ToolExit)->trigger();
    const itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    SetSettingsLockWait(DefaultSettingsLockWait);
    ::close(other);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error updating initialization file. User updates not made.\r\n" + SettingsFilePath +
                                       ": The file is being changed by another running copy of the program");
    EXPECT_EQ(test::ReadFileBytes(SettingsFilePath), "VAPOQUANT INI FILE\r\n");
}

TEST_F(CommandsTest, SetAsDefaultTellsWhyTheToolbarSettingsWereNotStored)
{
    std::filesystem::remove(SettingsFilePath);
    std::filesystem::create_directory(SettingsFilePath);
    ui.answers = {Answer::Yes};
    SetToolbarDefaultsFromTheWindow();
    ASSERT_EQ(ui.questions.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Error updating initialization file. User updates not made.\r\n" + SettingsFilePath + ": Not a file");
}

TEST_F(CommandsTest, AHeadingIndentedWithATabIsReadAndKeptBySetAsDefault)
{
    test::WriteFileBytes(SettingsFilePath,
                         "[Toolbar]\r\nShowToolbarTooltips= True\r\n\t[Property Database]\r\nProperty Database= 1\r\n");
    LoadSettingsAtStartup(SettingsFilePath, CustomToolbarFile);
    EXPECT_TRUE(Action(ToolPropertyNBS)->isChecked());
    ui.answers = {Answer::Yes};
    SetToolbarDefaultsFromTheWindow();
    const std::string settings = test::ReadFileBytes(SettingsFilePath);
    EXPECT_NE(settings.find("\r\n\t[Property Database]\r\nProperty Database= 1\r\n"), std::string::npos) << settings;
}

TEST_F(CommandsTest, ToolbarOptionsApplyOnOkAndSetAsDefaultLeavesTheWindow)
{
    main->SetToolbarsTextStyle(0);
    main->SetShowTooltipsOnToolbars(-1);
    main->SetDockableMainMenu(0);
    {
        ToolbarForm form(*main);
        EXPECT_TRUE(form.OPT_IconDisplayType[0]->isChecked());
        EXPECT_TRUE(form.CHK_TooltipsToolbar->isChecked());
        EXPECT_FALSE(form.CHK_DockableMainMenu->isChecked());
        form.OPT_IconDisplayType[2]->setChecked(true);
        form.CHK_TooltipsToolbar->setChecked(false);
        form.CHK_DockableMainMenu->setCheckState(Qt::PartiallyChecked); // grey counts as checked

        ui.answers = {Answer::No};
        form.BTN_SetDefault_Click();
        EXPECT_EQ(test::ReadFileBytes(SettingsFilePath), "VAPOQUANT INI FILE\r\n");
        ui.answers = {Answer::Yes};
        form.BTN_SetDefault_Click();
        EXPECT_EQ(ui.questions.back().text,
                  "Setting current toolbar preferences as the default will erase all previous user default "
                  "settings. Are you sure you want to change the user defaults?");
        const std::string settings = test::ReadFileBytes(SettingsFilePath);
        EXPECT_NE(settings.find("ShowToolbarTooltips= False"), std::string::npos) << settings;
        EXPECT_NE(settings.find("ToolbarsTextStyle= 2"), std::string::npos) << settings;
        EXPECT_NE(settings.find("DockableMainMenu= True"), std::string::npos) << settings;
        EXPECT_EQ(main->ToolbarsTextStyle(), 0);
        EXPECT_EQ(main->ShowTooltipsOnToolbars(), -1);
        EXPECT_EQ(main->DockableMainMenu(), 0);

        form.BTN_OK_Click();
    }
    EXPECT_EQ(main->ToolbarsTextStyle(), 2);
    EXPECT_EQ(main->ShowTooltipsOnToolbars(), 0);
    EXPECT_EQ(main->DockableMainMenu(), -1);
    EXPECT_FALSE(main->ABR_Main->ShowTooltips());
    EXPECT_EQ(main->ABR_Main->Layout().Band("Main Toolbar")->Find(1002)->captionPosition, 2);
    EXPECT_EQ(main->ABR_Main->Layout().Band("MainMenu")->flags & BandFixedFlag, 0);

    ToolbarForm cancelled(*main);
    cancelled.OPT_IconDisplayType[3]->setChecked(true);
    cancelled.BTN_Cancel_Click();
    EXPECT_EQ(main->ToolbarsTextStyle(), 2);
}

TEST_F(CommandsTest, StartUpLayoutChoiceAndReset)
{
    const std::string shipped = folder.File("Thermix2.tb");
    const std::string developer = folder.File("DEVELOPER.TB");
    ToolbarLayout stale = BuiltInToolbarLayout();
    stale.Band("MenuHelp")->Find(1304)->marker = -3;
    stale.Band("Main Toolbar")->tools.resize(1);
    test::WriteFileBytes(CustomToolbarFile, stale.Save());

    // No shipped file: the stale layout stays loaded and its file is deleted all the same.
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, developer);
    EXPECT_EQ(main->ABR_Main->Layout().Band("Main Toolbar")->tools.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(CustomToolbarFile));

    // A current user layout (stamp 4 or more, either sign) stays in use.
    ToolbarLayout user = BuiltInToolbarLayout();
    user.Band("MenuHelp")->Find(1304)->marker = 5;
    user.Band("Main Toolbar")->tools.resize(2);
    test::WriteFileBytes(CustomToolbarFile, user.Save());
    test::WriteFileBytes(shipped, BuiltInToolbarLayout().Save());
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, developer);
    EXPECT_EQ(main->ABR_Main->Layout().Band("Main Toolbar")->tools.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(CustomToolbarFile));

    test::WriteFileBytes(CustomToolbarFile, stale.Save());
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, developer);
    EXPECT_EQ(main->ABR_Main->Layout().Band("Main Toolbar")->tools.size(), 11u);
    EXPECT_FALSE(std::filesystem::exists(CustomToolbarFile));

    // A user layout that cannot be read gives way to the shipped one and stays on disk.
    test::WriteFileBytes(CustomToolbarFile, "not a layout\r\n");
    main->ABR_Main->Layout().Band("Main Toolbar")->tools.clear();
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, developer);
    EXPECT_EQ(main->ABR_Main->Layout().Band("Main Toolbar")->tools.size(), 11u);
    EXPECT_TRUE(std::filesystem::exists(CustomToolbarFile));
    std::filesystem::remove(CustomToolbarFile);

    // The developer layout shows its menu only when errors are not trapped.
    ToolbarLayout dev = BuiltInToolbarLayout();
    test::WriteFileBytes(developer, dev.Save());
    TrapErrors = true;
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, developer);
    EXPECT_FALSE(main->ABR_Main->Layout().Tool(ToolDeveloperMenu)->visible);
    TrapErrors = false;
    main->ChooseToolbarLayout(shipped, CustomToolbarFile, developer);
    EXPECT_TRUE(main->ABR_Main->Layout().Tool(ToolDeveloperMenu)->visible);
    main->ABR_Main_Click(ToolTrapErrors);
    EXPECT_TRUE(TrapErrors);
    EXPECT_TRUE(main->ABR_Main->GetToolChecked(ToolTrapErrors) || !main->ABR_Main->Layout().Tool(ToolTrapErrors));
    main->ABR_Main_Click(ToolHideDeveloperMenu);
    EXPECT_FALSE(main->ABR_Main->Layout().Tool(ToolDeveloperMenu)->visible);

    // Resetting a band reloads it from the shipped file; without one the user is told.
    main->ABR_Main->Layout().Band("Main Toolbar")->tools.clear();
    ReleasePathObjects();
    main->ABR_Main_Reset("Main Toolbar");
    EXPECT_EQ(ui.LastMessage(), "Could not reset. Default toolbar file '' was not found.");
    EXPECT_EQ(ui.messages.back().style, MessageStyle::Information);
}

TEST_F(CommandsTest, CustomizingMarksTheLayoutAndResetReloadsTheBand)
{
    ReleasePathObjects(); // no shipped layout
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto lists = dialog->findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 2);
        lists[1]->setCurrentRow(0);
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == "<< &Remove" || b->text() == "R&eset")
                b->click();
        dialog->reject();
    });
    main->ABR_Main_Click(ToolCustomize);
    EXPECT_TRUE(main->ToolbarLayoutChanged);
    const auto& tools = main->ABR_Main->Layout().Band("Main Toolbar")->tools;
    EXPECT_EQ(tools.size(), 10u);
    EXPECT_EQ(tools.front().id, ToolSave);
    EXPECT_EQ(ui.LastMessage(), "Could not reset. Default toolbar file '' was not found.");
}

TEST_F(CommandsTest, CustomizingKeepsTheMenuAndTheButtonClickedAlive)
{
    SetProgramFolder(VQ_PROGRAM_FOLDER);
    ReadControlFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Options > Customize Toolbars... adds Customize Toolbars to the toolbar.
    bool menuLived = false;
    OnCustomizeDialog(
        [](QDialog* dialog) {
            QListWidget* available = dialog->findChildren<QListWidget*>().at(0);
            available->setCurrentItem(available->findItems("Customize Toolbars", Qt::MatchExactly).at(0));
            ClickButton(dialog, "&Add >>");
        },
        BarMenu("&Options"), menuLived);
    ClickMenuEntry("&Options", ToolCustomize);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menuLived) << "the menu clicked outlives its click";

    // Its button opens the dialog again, and Reset takes the button off.
    QWidget* button = ToolbarButton(ToolCustomize);
    ASSERT_NE(button, nullptr);
    bool buttonLived = false;
    OnCustomizeDialog([](QDialog* dialog) { ClickButton(dialog, "R&eset"); }, button, buttonLived);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(buttonLived) << "the button clicked outlives its click";
    EXPECT_EQ(ToolbarButton(ToolCustomize), nullptr);
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage();

    ui.answers = {Answer::No};
    ClickMenuEntry("&File", ToolExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ends, 1);
    SetProgramFolder("");
    ReleasePathObjects();
}

TEST_F(CommandsTest, ResetInAFreshBuildRestoresTheShippedToolbar)
{
    SetProgramFolder(VQ_PROGRAM_FOLDER);
    ReadControlFile();
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChildren<QListWidget*>().at(1)->setCurrentRow(0);
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == "<< &Remove" || b->text() == "R&eset")
                b->click();
        dialog->reject();
    });
    main->ABR_Main_Click(ToolCustomize);
    const std::string shipped = main->ShippedToolbarFile();
    SetProgramFolder("");
    ReleasePathObjects();
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage();
    const ToolbarLayout builtIn = BuiltInToolbarLayout();
    const auto& tools = main->ABR_Main->Layout().Band("Main Toolbar")->tools;
    ASSERT_EQ(tools.size(), builtIn.Band("Main Toolbar")->tools.size());
    EXPECT_EQ(tools.front().id, ToolOpen);
    // The shipped file holds the program's own layout.
    std::string text, errorText;
    ASSERT_EQ(ReadWholeFile(shipped, text, errorText), FileReadStatus::Ok);
    EXPECT_EQ(text, builtIn.Save());
}

TEST_F(CommandsTest, HelpWithoutPagesSaysSo)
{
    HelpFilePath = folder.File("Thermix.HLP");
    main->ABR_Main_Click(ToolHelpContents);
    EXPECT_EQ(ui.LastMessage(), "Help is not available: no help pages are installed in " + folder.File("help") + ".");
    HelpFilePath.clear();
}

TEST_F(CommandsTest, AnAddressTheDesktopCannotOpenIsShown)
{
    // No program on the search path opens it.
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
    qputenv("PATH", QByteArray::fromStdString(folder.File("")));
    qunsetenv("BROWSER");
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ClickMenuEntry("&Help", ToolHomePage);
    qputenv("PATH", path);
    if (!browser.isEmpty())
        qputenv("BROWSER", browser);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The address could not be opened. Copy it into a web browser or mail program:\r\n\r\n" + MakerHomePage);
}

TEST_F(CommandsTest, ShortcutsReachToolsOutsideTextBoxes)
{
    DocumentName = "plant.vpq";
    main->TXT_State1->setFocus();
    QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(DocumentName, "plant.vpq");
    main->CMB_State1->setFocus();
    QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(DocumentName, "Untitled");
    main->SetToolEnabled(ToolOpen, false);
    QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(requests.empty());
}

TEST_F(CommandsTest, ShortcutsReachToolsFromADropDownList)
{
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    for (QComboBox* list : {main->CMB_State1, main->CMB_State1Units}) {
        list->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), list);
        const int chosen = list->currentIndex();
        requests.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(requests.size(), 1u) << list->objectName().toStdString();
        EXPECT_EQ(requests[0].title, "Open");
        EXPECT_EQ(list->currentIndex(), chosen);
        // The list's own keys stay its own.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), chosen + 1) << list->objectName().toStdString();
    }
}

TEST_F(CommandsTest, RangeExampleOfOutputControlHasTheLayoutOfTheGrid)
{
    SetProgramFolder(VQ_PROGRAM_FOLDER);
    ReadControlFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    test::FillPanel(*main, test::PanelSetups[4]); // temperatures from 100 deg. C
    ui.mode = RangeMode;
    QTest::mouseClick(main->BTN_Calculate, Qt::LeftButton);
    ASSERT_TRUE(ui.messages.empty()) << ui.LastMessage();
    const GridModel& grid = main->GRD_Output->Model();
    for (int option : {0, 1}) {
        QString example;
        OnOutputControl([&](OutputPreferenceForm* form) {
            QTabBar* tabs = form->TAB_Output->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            QRadioButton* choice = form->OPT_RangeRowColOrder[static_cast<std::size_t>(option)];
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
            ASSERT_TRUE(choice->isChecked());
            for (QLabel* picture : {form->IMG_Range1, form->IMG_Range2})
                if (picture->isVisible())
                    example = picture->text();
            QTest::mouseClick(form->BTN_OK, Qt::LeftButton);
        });
        ASSERT_EQ(OutputPrefs.RowColOrder[1], option);
        // The range values run along the top row of the example exactly when they head
        // the columns of the grid.
        const bool exampleAcross = example.section('\n', 0, 0).contains("= 100");
        const bool gridAcross = grid.TextMatrix(0, 1).rfind("= 100", 0) == 0;
        EXPECT_TRUE(gridAcross || grid.TextMatrix(1, 0).rfind("= 100", 0) == 0) << grid.TextMatrix(1, 0);
        EXPECT_EQ(exampleAcross, gridAcross) << "option " << option << ":\n" << example.toStdString();
    }
    SetProgramFolder("");
    ReleasePathObjects();
}

TEST_F(CommandsTest, OutputControlMovesParametersTheWayItsArrowsPoint)
{
    SetProgramFolder(VQ_PROGRAM_FOLDER);
    ReadControlFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    OnOutputControl([](OutputPreferenceForm* form) {
        auto placed = [form](QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
        const QRect add = placed(form->BTN_AddParam);
        const QRect unused = placed(form->LST_UnusedParameters);
        const QRect shown = placed(form->LST_ShowParameters);
        // "Add >>" lies between the lists and points to the shown list, on its right.
        EXPECT_LT(unused.right(), add.left());
        EXPECT_GT(shown.left(), add.right());

        QListWidget* from = form->LST_UnusedParameters;
        QListWidgetItem* sonic = from->findItems("Sonic Velocity", Qt::MatchExactly).value(0);
        ASSERT_NE(sonic, nullptr);
        QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, from->visualItemRect(sonic).center());
        QTest::mouseClick(form->BTN_AddParam, Qt::LeftButton);
        QTreeWidget* to = form->LST_ShowParameters;
        ASSERT_GT(to->topLevelItemCount(), 0);
        EXPECT_EQ(to->topLevelItem(to->topLevelItemCount() - 1)->text(0), "Sonic Velocity");
        EXPECT_TRUE(from->findItems("Sonic Velocity", Qt::MatchExactly).isEmpty());
    });
    EXPECT_TRUE(ui.messages.empty()) << ui.LastMessage();
    SetProgramFolder("");
    ReleasePathObjects();
}

} // namespace
} // namespace vq

