// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/frm_main.h"

#include "compose/fixed_lists.h"
#include "ui/about/frm_about.h"
#include "ui/instant_access_keys.h"
#include "ui/main/client_area.h"
#include "ui/main/drop_down_list.h"
#include "ui/main/option_button.h"
#include "ui/main/qt_text.h"
#include "ui/main/result_panel.h"
#include "ui/main/text_box.h"
#include "ui/main/warning_box.h"
#include "ui/platform/window_icon.h"
#include "ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {
namespace {

// The client area, light grey behind the controls where the colour scheme allows.
QWidget* FormSurface(QWidget* parent) {
    auto* surface = new ClientArea(parent);
    surface->setObjectName(QStringLiteral("surface"));
    // The main window takes its size from this area plus the menu bar, so the fixed size must hold
    // every control. The bottom row ends at 6240 + 375 = 6615 of 6750 twips, and the widest frame
    // at 120 + 6735 = 6855 of 6975.
    surface->setFixedSize(SizeFromTwips(6975, 6750));
    return surface;
}

// Gives back the same pointer with its own type, so that one expression in the constructor's
// initialiser list can create, name and place a control. The rectangle counts from the parent's
// corner: cboProtocol at (120, 240) inside fmeURL at (120, 120) stands at (240, 360) on the
// surface.
template <typename Widget> Widget* Place(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    return Place(new QGroupBox(caption, parent), name, rect);
}

TextBox* Box(QWidget* parent, const char* name, QRect rect) {
    return Place(new TextBox(parent), name, rect);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    return Place(new QCheckBox(caption, parent), name, rect);
}

// Qt makes radio buttons with the same parent exclude each other, so the three target options must
// all be children of fmeTarget: no button group ties them together.
QRadioButton* Option(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    return Place(new OptionButton(caption, parent), name, rect);
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    auto* label = Place(new QLabel(caption, parent), name, rect);
    // Plain text keeps Qt from guessing whether a caption is rich text. The "&" marks still work
    // as access keys once a label has a buddy.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QComboBox* List(QWidget* parent, const char* name, QRect rect) {
    return Place(new DropDownList(parent), name, rect);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    auto* button = Place(new QPushButton(caption, parent), name, rect);
    button->setAutoDefault(false); // Enter and Esc do nothing by themselves
    button->setDefault(false);
    return button;
}

} // namespace

// Members are initialised in the order the header declares them, so a parent must be declared
// before its children: the surface, then each frame, then its controls. module_ comes last and
// only keeps the reference to this window. In the body the lists are filled before an entry is
// chosen, and the starting values are set before the handlers are connected.
frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
    , surface(FormSurface(this))
    , mnuHelp(menuBar()->addMenu(QStringLiteral("&Help")))
    , mnuHelpAbout(mnuHelp->addAction(QStringLiteral("&About")))

    , fmeURL(Frame(surface, "fmeURL", QStringLiteral("URL"), RectFromTwips(120, 120, 3975, 735)))
    , cboProtocol(List(fmeURL, "cboProtocol", RectFromTwips(120, 240, 1455, 315)))
    , txtURL(Box(fmeURL, "txtURL", RectFromTwips(1680, 240, 2175, 285)))

    , frmJavaScript(Frame(surface, "frmJavaScript", QStringLiteral("JavaScript"),
                          RectFromTwips(120, 960, 3975, 3135)))
    , chkJavaEnable(CheckBox(frmJavaScript, "chkJavaEnable",
                             QStringLiteral(" Enable OnMouseO&ver text in status bar"),
                             RectFromTwips(120, 240, 3135, 195)))
    , txtJava(Box(frmJavaScript, "txtJava", RectFromTwips(120, 480, 3735, 285)))
    , lblExtraOver(Label(frmJavaScript, "lblExtraOver",
                         QStringLiteral("Extra On&MouseOver statements (semicolon not required "
                                        "at the end of statement)"),
                         RectFromTwips(120, 840, 3135, 375)))
    , txtExtraOver(Box(frmJavaScript, "txtExtraOver", RectFromTwips(120, 1320, 3735, 285)))
    , chkJava1(CheckBox(frmJavaScript, "chkJava1", QStringLiteral("Enable &OnMouseO&ut text"),
                        RectFromTwips(120, 1800, 2175, 195)))
    , txtJavaOut(Box(frmJavaScript, "txtJavaOut", RectFromTwips(120, 2040, 3735, 285)))
    , lblExtraOut(Label(frmJavaScript, "lblExtraOut",
                        QStringLiteral("Extra OnMouseOu&t statements"),
                        RectFromTwips(120, 2400, 2295, 255)))
    , txtExtraOut(Box(frmJavaScript, "txtExtraOut", RectFromTwips(120, 2640, 3735, 285)))

    , fmeTarget(Frame(surface, "fmeTarget", QStringLiteral("Frame Target"),
                      RectFromTwips(4320, 120, 2535, 2415)))
    , optTarget1(Option(fmeTarget, "optTarget1", QStringLiteral("&User-Defined Targets"),
                        RectFromTwips(120, 240, 2295, 255)))
    , Label1(Label(fmeTarget, "Label1", QStringLiteral("Target Name:"),
                   RectFromTwips(120, 480, 2295, 255)))
    , txtTarget(Box(fmeTarget, "txtTarget", RectFromTwips(120, 720, 2295, 285)))
    , optTarget2(Option(fmeTarget, "optTarget2", QStringLiteral("&Pre-Defined Targets"),
                        RectFromTwips(120, 1200, 2175, 255)))
    , cmbTarget(List(fmeTarget, "cmbTarget", RectFromTwips(120, 1440, 2295, 315)))
    , optTarget3(Option(fmeTarget, "optTarget3", QStringLiteral("&None"),
                        RectFromTwips(120, 2040, 2295, 255)))

    , Frame1(Frame(surface, "Frame1", QStringLiteral("Additional"),
                   RectFromTwips(4320, 2640, 2535, 1455)))
    , chkAddCode(CheckBox(Frame1, "chkAddCode", QStringLiteral("&Additional Code Needed"),
                          RectFromTwips(120, 360, 2175, 195)))
    , lblAddCode(Label(Frame1, "lblAddCode", QStringLiteral("&Insert any additional code:"),
                       RectFromTwips(120, 720, 2175, 255)))
    , txtAddCode(Box(Frame1, "txtAddCode", RectFromTwips(120, 960, 2295, 285)))

    , fmeInside(Frame(surface, "fmeInside", QStringLiteral("<A HREF..>(This text)</A>"),
                      RectFromTwips(120, 4200, 6735, 615)))
    , chkBetween(CheckBox(fmeInside, "chkBetween", QStringLiteral("Enab&le"),
                          RectFromTwips(120, 240, 855, 255)))
    , txtBetween(Box(fmeInside, "txtBetween", RectFromTwips(960, 240, 5655, 285)))

    , fmeResult(Frame(surface, "fmeResult", QStringLiteral("Resulting Code"),
                      RectFromTwips(120, 4920, 6735, 1095)))
    , lblResult(Place(new ResultPanel(fmeResult), "lblResult", RectFromTwips(120, 240, 6495, 735)))

    , cmdGenerateCode(Button(surface, "cmdGenerateCode", QStringLiteral("&Generate HTML"),
                             RectFromTwips(120, 6240, 1575, 375)))
    , cmdCopy(Button(surface, "cmdCopy", QStringLiteral("&Export to Clipboard"),
                     RectFromTwips(1920, 6240, 1575, 375)))
    , cmdReset(Button(surface, "cmdReset", QStringLiteral("&Reset"),
                      RectFromTwips(3720, 6240, 1455, 375)))
    , cmdExit(
          Button(surface, "cmdExit", QStringLiteral("E&xit"), RectFromTwips(5400, 6240, 1455, 375)))
    , module_(*this) {
    // Each label's access key sends the focus to the box beneath it.
    lblExtraOver->setBuddy(txtExtraOver);
    lblExtraOut->setBuddy(txtExtraOut);
    lblAddCode->setBuddy(txtAddCode);

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(WindowIcon());
    // CustomizeWindowHint drops the default decorations, so only the title, system menu and close
    // button listed here are asked for, without minimise or maximise. Changing the flags hides a
    // window that is already shown, so this belongs before the first showing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    setCentralWidget(surface);
    layout()->setSizeConstraint(QLayout::SetFixedSize); // the window is not resizable
    // Fix the size before placing the window: when the size changes after move(), Qt asks for
    // static gravity and the window manager puts the client area, not the frame, there.
    layout()->activate();
    move(PixelsFromTwips(4245), PixelsFromTwips(2820));

    // Entries go in by table order, so an entry's index in the list equals its index in
    // kProtocolList. The list indexes kept in the form's values count on this.
    for (const auto protocol : kProtocolList) {
        cboProtocol->addItem(ToQString(protocol));
    }
    for (const auto& target : kPredefinedTargets) {
        cmbTarget->addItem(ToQString(target.entryText));
    }
    // No handler is connected yet, so this call runs the rules itself. It needs the entries of
    // cmbTarget, because it chooses one by index.
    ShowStartingValues();
    NameForScreenReaders();

    ConnectHandlers();
    SetTabOrder();
    // The starting choice was made before the toggled signals were connected, so the Tab stop has
    // to be set once by hand here.
    KeepChosenTargetAsTabStop();
    InstantAccessKeys::InstallOn(*this);
    Form_Load();
    // The window is not shown yet: Qt remembers this control and gives it the focus when the
    // window becomes active.
    cboProtocol->setFocus();
}

// No control is deleted by hand. module_ goes first, while the controls it refers to still exist;
// then the base class deletes the window's children.
frmMain::~frmMain() = default;

// Screen readers speak each control by its caption without the "&" marks; a text box by the
// label, frame or check box that names it.
void frmMain::NameForScreenReaders() {
    // Works on a copy, since remove() changes the string in place, and drops every "&", not just
    // the first: "Enable &OnMouseO&ut text" becomes "Enable OnMouseOut text". Trimming takes off
    // the leading space that the caption of chkJavaEnable has.
    const auto spoken = [](const QString& caption) {
        return QString(caption).remove(QLatin1Char('&')).trimmed();
    };
    chkJavaEnable->setAccessibleName(spoken(chkJavaEnable->text()));
    chkJava1->setAccessibleName(spoken(chkJava1->text())); // two marked letters
    cboProtocol->setAccessibleName(QStringLiteral("Protocol"));
    // Frame titles and the caption of Label1 are used as they are because they hold no "&"; a mark
    // added to one would be spoken. The names are taken once, so a caption changed later needs its
    // name set again.
    txtURL->setAccessibleName(fmeURL->title());
    txtJava->setAccessibleName(QStringLiteral("OnMouseOver text in status bar"));
    txtExtraOver->setAccessibleName(spoken(lblExtraOver->text()));
    txtJavaOut->setAccessibleName(QStringLiteral("OnMouseOut status"));
    txtExtraOut->setAccessibleName(spoken(lblExtraOut->text()));
    txtTarget->setAccessibleName(Label1->text());
    cmbTarget->setAccessibleName(spoken(optTarget2->text()));
    txtAddCode->setAccessibleName(spoken(lblAddCode->text()));
    txtBetween->setAccessibleName(fmeInside->title());
    lblResult->setAccessibleDescription(fmeResult->title());
}

// The check boxes and target options take their starting values, and every rule runs once,
// so that each governed control starts enabled or disabled as its rule says.
void frmMain::ShowStartingValues() {
    const FormValues start = StartingFormValues();
    // Qt ignores setChecked(false) on the chosen button of an exclusive group, so it is the one
    // true value among the three that decides the choice.
    optTarget1->setChecked(start.optTarget1);
    optTarget2->setChecked(start.optTarget2);
    optTarget3->setChecked(start.optTarget3);
    chkJavaEnable->setChecked(start.chkJavaEnable == kChecked);
    chkJava1->setChecked(start.chkJava1 == kChecked);
    chkAddCode->setChecked(start.chkAddCode == kChecked);
    chkBetween->setChecked(start.chkBetween == kChecked);
    cmbTarget->setCurrentIndex(kStartingTargetIndex);
    // The rules are called directly because a signal could not be relied on here: toggled is sent
    // only on a change, so a box whose starting value is unchecked, as Qt creates it, would send
    // none.
    RunTargetRule();
    chkJavaEnable_Click();
    chkJava1_Click();
    chkAddCode_Click();
    chkBetween_Click();
}

// The rule of whichever target option is chosen.
void frmMain::RunTargetRule() {
    // The last branch also covers the case of no chosen option, and then both target controls are
    // disabled.
    if (optTarget1->isChecked()) {
        optTarget1_Click();
    } else if (optTarget2->isChecked()) {
        optTarget2_Click();
    } else {
        optTarget3_Click();
    }
}

void frmMain::Form_Load() {
    // Adding the first entry to an empty list makes Qt choose it, so the index has to be set after
    // the list is filled.
    cboProtocol->setCurrentIndex(kNoProtocolIndex);
}

void frmMain::ConnectHandlers() {
    connect(cmdGenerateCode, &QPushButton::clicked, this, &frmMain::cmdGenerateCode_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmMain::cmdCopy_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmMain::cmdReset_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);

    // The rules follow every change of value, also one made by Reset, as a click would.
    const auto whenChosen = [this](QRadioButton* option, void (frmMain::*rule)()) {
        // Moving from one option to another sends two signals, false from the old one and true
        // from the new one. Only the true one runs a rule, so the old option's rule cannot undo
        // the new one's. The Tab stop is renewed on both, which does no harm as it depends only on
        // the present state.
        connect(option, &QRadioButton::toggled, this, [this, rule](bool chosen) {
            if (chosen) {
                (this->*rule)();
            }
            KeepChosenTargetAsTabStop();
        });
    };
    whenChosen(optTarget3, &frmMain::optTarget3_Click);
    whenChosen(optTarget1, &frmMain::optTarget1_Click);
    whenChosen(optTarget2, &frmMain::optTarget2_Click);

    connect(chkBetween, &QCheckBox::toggled, this, &frmMain::chkBetween_Click);
    connect(chkJavaEnable, &QCheckBox::toggled, this, &frmMain::chkJavaEnable_Click);
    connect(chkJava1, &QCheckBox::toggled, this, &frmMain::chkJava1_Click);
    connect(chkAddCode, &QCheckBox::toggled, this, &frmMain::chkAddCode_Click);

    // Any box can change the total, so each one reports the sum of all. At ten bytes a unit, the
    // call returns at once until the boxes hold 104,858 units between them, which is just over 1
    // MiB, or when that much is already readied.
    for (TextBox* box : Boxes()) {
        connect(box, &TextBox::textChanged, this,
                [this] { module_.ReadyMemoryForTexts(TextUnits()); });
    }
    connect(txtJava, &TextBox::textChanged, this, &frmMain::txtJava_Change);
    connect(txtJavaOut, &TextBox::textChanged, this, &frmMain::txtJavaOut_Change);
}

std::array<TextBox*, 8> frmMain::Boxes() const {
    // Every text box of the window must be listed, or its text is missing from the total. The
    // array's size is fixed at eight: with fewer entries the rest would be null pointers, which
    // TextUnits would follow.
    return {txtURL, txtJava, txtExtraOver, txtJavaOut, txtExtraOut, txtTarget, txtAddCode,
            txtBetween};
}

qsizetype frmMain::TextUnits() const {
    qsizetype units = 0;
    for (const TextBox* box : Boxes()) {
        // Counts UTF-16 code units, so a character outside the basic plane counts as two. Disabled
        // boxes count too, because ReadFormValues copies their texts as well.
        units += box->text().size();
    }
    return units;
}

void frmMain::SetTabOrder() {
    QWidget* const order[] = {
        cboProtocol, txtURL,      chkJavaEnable, txtJava,    txtExtraOver, chkJava1,
        txtJavaOut,  txtExtraOut, optTarget1,    txtTarget,  optTarget2,   cmbTarget,
        optTarget3,  chkAddCode,  txtAddCode,    chkBetween, txtBetween,   cmdGenerateCode,
        cmdCopy,     cmdReset,    cmdExit,
    };
    // Each call puts the second control right after the first, so the pairs must run from front to
    // back: 21 controls make 20 calls. A new control goes into the array at its place, and Qt
    // passes over disabled ones when Tab is pressed.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// The three target options are one Tab stop, the chosen one; the arrow keys move the
// choice within the group.
void frmMain::KeepChosenTargetAsTabStop() {
    for (QRadioButton* option : {optTarget1, optTarget2, optTarget3}) {
        // StrongFocus accepts both Tab and click, ClickFocus only the click, so the other options
        // can still be chosen with the mouse.
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // exit() only tells the event loop to end and then returns, so this handler finishes normally.
    // The Exit button takes the same path without closing the window first.
    event->accept();
    module_.ExitProgram();
}

void frmMain::mnuHelpAbout_Click() {
    // The guarded pointer turns null by itself when the About window is deleted, so this test
    // never sees a dangling address, and a window that still exists is shown again.
    if (!about_) {
        about_ = new frmAbout(this);
    }
    about_->showModal();
}

// Disabling leaves the typed name and the chosen entry in place, so they are back when their
// option is chosen again, and ReadFormValues still reads them.
void frmMain::optTarget3_Click() {
    txtTarget->setEnabled(false);
    Label1->setEnabled(false);
    cmbTarget->setEnabled(false);
}

// Each target rule sets all three controls, whatever their state before, so the rules can run in
// any order. Label1 always follows txtTarget.
void frmMain::optTarget1_Click() {
    txtTarget->setEnabled(true);
    Label1->setEnabled(true);
    cmbTarget->setEnabled(false);
}

void frmMain::optTarget2_Click() {
    cmbTarget->setEnabled(true);
    Label1->setEnabled(false);
    txtTarget->setEnabled(false);
}

void frmMain::chkBetween_Click() {
    // The handlers read the box instead of taking the signal's argument, so ShowStartingValues can
    // call them directly.
    txtBetween->setEnabled(chkBetween->isChecked());
}

void frmMain::chkJavaEnable_Click() {
    txtJava->setEnabled(chkJavaEnable->isChecked());
}

// Governs only the status text. The extra statements in txtExtraOut, like those in txtExtraOver,
// are under no rule and stay open to typing.
void frmMain::chkJava1_Click() {
    txtJavaOut->setEnabled(chkJava1->isChecked());
}

void frmMain::chkAddCode_Click() {
    const bool wanted = chkAddCode->isChecked();
    lblAddCode->setEnabled(wanted);
    txtAddCode->setEnabled(wanted);
}

// A status text is written between apostrophes as a JavaScript string, so an apostrophe in
// it would end the string early: the whole text is refused, once per change.
void frmMain::RefuseApostrophe(TextBox* statusBox) {
    // This early return ends the nested run. With "it's" typed, the first run finds the apostrophe
    // and empties the box, the second finds an empty text and returns here, and the first then
    // shows the single warning.
    if (!statusBox->text().contains(QLatin1Char('\''))) {
        return;
    }
    statusBox->setText(QString()); // runs this rule again, which finds nothing to refuse
    ShowWarning(this, kApostropheText, kApostropheTitle);
}

} // namespace quorvel
