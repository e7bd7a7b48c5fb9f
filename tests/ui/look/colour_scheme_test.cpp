// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's colours under the desktop's colour schemes, from the palettes that Qt hands over
// for them: every text readable (4.5:1), disabled text no harder to read than on the grey
// form (2.17:1), disabled boxes told apart from enabled ones, and a focused text box marked
// at 3:1 or more, where the focus mark is drawn on screen; and where the form follows the
// scheme, the edges of its boxes, indicators, buttons and frames seen at 3:1 or more.

#include "ui/look/colour_scheme.h"
#include "ui/look/contrast.h"
#include "ui/look/look.h"
#include "ui/main/client_area.h"
#include "ui/main/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>

using namespace quorvel;

namespace {

struct SchemeColours {
    QColor window, windowText, base, text, button, buttonText, highlight;
    QColor disabledBase, disabledText;
};

// A palette as Qt builds it from a scheme's colours.
QPalette SchemePalette(const SchemeColours& c) {
    QPalette palette(c.buttonText, c.button, c.button.lighter(150), c.button.darker(200),
                     c.button.darker(150), c.text, c.button.lighter(200), c.base, c.window);
    palette.setColor(QPalette::WindowText, c.windowText);
    palette.setColor(QPalette::Highlight, c.highlight);
    palette.setColor(QPalette::Disabled, QPalette::Base, c.disabledBase);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    }
    return palette;
}

// The colours Qt 6.4 and 6.8 take from each scheme (the KDE ones from kdeglobals); Qt 6.8
// reads GTK's Adwaita dark afresh, boxes the colour of the window and a darker highlight.
QPalette DefaultLight() {
    return SchemePalette({QColor(0xef, 0xef, 0xef), Qt::black, Qt::white, Qt::black,
                          QColor(0xef, 0xef, 0xef), Qt::black, QColor(0x30, 0x8c, 0xc6),
                          QColor(0xef, 0xef, 0xef), QColor(0xbe, 0xbe, 0xbe)});
}
QPalette AdwaitaDark() {
    return SchemePalette(
        {QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24),
         QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0),
         QColor(0x30, 0x8c, 0xc6), QColor(0x32, 0x32, 0x32), QColor(0x82, 0x82, 0x82)});
}
QPalette AdwaitaDarkAsQt68ReadsIt() {
    return SchemePalette({QColor(0x32, 0x32, 0x32), Qt::white, QColor(0x32, 0x32, 0x32), Qt::white,
                          QColor(0x32, 0x32, 0x32), Qt::white, QColor(0x15, 0x53, 0x9e),
                          QColor(0x32, 0x32, 0x32), QColor(0x98, 0x98, 0x98)});
}
QPalette BreezeDark() {
    return SchemePalette(
        {QColor(0x20, 0x23, 0x26), QColor(0xfc, 0xfc, 0xfc), QColor(0x14, 0x16, 0x18),
         QColor(0xfc, 0xfc, 0xfc), QColor(0x29, 0x2c, 0x30), QColor(0xfc, 0xfc, 0xfc),
         QColor(0x3d, 0xae, 0xe9), QColor(0x29, 0x2c, 0x30), QColor(0x52, 0x58, 0x60)});
}
// As KDE's own platform theme hands Breeze Dark over, its disabled effect darkening the
// disabled colours, the window's among them.
QPalette BreezeDarkWithDisabledEffect() {
    QPalette palette = BreezeDark();
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(0x1b, 0x1e, 0x20));
    return palette;
}
QPalette BlackOnWhite() {
    return SchemePalette({Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::black,
                          QColor(0, 0, 160), Qt::white, QColor(0x80, 0x80, 0x80)});
}
QPalette WhiteOnBlack() {
    return SchemePalette({Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::white,
                          QColor(255, 255, 0), Qt::black, QColor(0x80, 0x80, 0x80)});
}

double Contrast(const QPalette& p, QPalette::ColorGroup group, QPalette::ColorRole fore,
                QPalette::ColorRole back) {
    return ContrastRatio(p.color(group, fore), p.color(group, back));
}

// The disabled captions on the grey form of the default look.
constexpr double kGreyedCaptionContrast = 2.16;

// How plainly the edge of `rect` in `shot` stands out from what lies outside it: at the
// middle of each side, the strongest of the `depth` pixels inward against the pixel just
// outside; the weakest side counts.
double EdgeContrast(const QImage& shot, const QRect& rect, int depth = 3) {
    struct Side {
        QPoint outside, inward;
    };
    const QPoint middle = rect.center();
    const Side sides[] = {
        {{middle.x(), rect.top() - 1}, {0, 1}},
        {{middle.x(), rect.bottom() + 1}, {0, -1}},
        {{rect.left() - 1, middle.y()}, {1, 0}},
        {{rect.right() + 1, middle.y()}, {-1, 0}},
    };
    double weakest = 21;
    for (const Side& side : sides) {
        const QColor outside = shot.pixelColor(side.outside);
        double strongest = 1;
        for (int step = 1; step <= depth; ++step) {
            strongest = std::max(
                strongest,
                ContrastRatio(shot.pixelColor(side.outside + step * side.inward), outside));
        }
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

QRect IndicatorRect(QAbstractButton* button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(element, &option, button).translated(button->pos());
}

// A piece of the form: one control of each kind on the client area.
struct SampleForm {
    SampleForm() {
        window.resize(300, 200);
        area.resize(300, 200);
        frame->setGeometry(8, 8, 284, 184);
        box->setGeometry(16, 16, 145, 19);
        list->addItem(QStringLiteral("[No Protocol]"));
        list->setGeometry(16, 48, 97, 21);
        check->setGeometry(16, 80, 57, 17);
        option->setGeometry(16, 104, 153, 17);
        button->setGeometry(16, 136, 97, 25);
        disabledList->addItem(QStringLiteral("_blank"));
        disabledList->setGeometry(160, 48, 97, 21);
        disabledList->setEnabled(false);
        disabledCheck->setGeometry(160, 80, 57, 17);
        disabledCheck->setEnabled(false);
    }

    // The outlines of the controls as drawn now, by control.
    QMap<QString, double> OutlineContrasts() {
        const QImage shot = area.grab().toImage();
        QMap<QString, double> contrasts;
        contrasts[QStringLiteral("frame")] = EdgeContrast(shot, frame->geometry(), 2);
        contrasts[QStringLiteral("empty text box")] = EdgeContrast(shot, box->geometry());
        contrasts[QStringLiteral("list")] = EdgeContrast(shot, list->geometry());
        contrasts[QStringLiteral("check box")] =
            EdgeContrast(shot, IndicatorRect(check, QStyle::SE_CheckBoxIndicator));
        contrasts[QStringLiteral("option button")] =
            EdgeContrast(shot, IndicatorRect(option, QStyle::SE_RadioButtonIndicator));
        contrasts[QStringLiteral("button")] = EdgeContrast(shot, button->geometry());
        return contrasts;
    }

    // How plainly the disabled list's arrow stands out from the face of its button: the
    // strongest of the arrow's pixels against the face, taken at the arrow rectangle's corner.
    double DisabledArrowContrast() {
        QStyleOptionComboBox option;
        option.initFrom(disabledList);
        option.subControls = QStyle::SC_All;
        const QRect arrow = disabledList->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, disabledList);
        const QImage shot = disabledList->grab().toImage();
        const QRect inside = arrow.adjusted(2, 2, -2, -2);
        const QColor face = shot.pixelColor(inside.topLeft());
        double strongest = 1;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                strongest = std::max(strongest, ContrastRatio(shot.pixelColor(x, y), face));
            }
        }
        return strongest;
    }

    // The colour of the form behind the controls.
    QColor Background() { return area.grab().toImage().pixelColor(4, 4); }

    QWidget window; // the area lies in a window, as below the main window's menu bar
    ClientArea& area = *new ClientArea(&window);
    QGroupBox* frame = new QGroupBox(&area);
    TextBox* box = new TextBox(&area);
    QComboBox* list = new QComboBox(&area);
    QCheckBox* check = new QCheckBox(QStringLiteral("Enab&le"), &area);
    QRadioButton* option = new QRadioButton(QStringLiteral("&None"), &area);
    QPushButton* button = new QPushButton(QStringLiteral("&Reset"), &area);
    QComboBox* disabledList = new QComboBox(&area);
    QCheckBox* disabledCheck = new QCheckBox(QStringLiteral("&Greyed"), &area);
};

// The application's palette is `scheme` while it lives, as when the desktop's scheme changes.
class SchemeInUse {
public:
    explicit SchemeInUse(const QPalette& scheme) { QApplication::setPalette(scheme); }
    ~SchemeInUse() { QApplication::setPalette(before_); }
    SchemeInUse(const SchemeInUse&) = delete;
    SchemeInUse& operator=(const SchemeInUse&) = delete;

private:
    const QPalette before_ = QApplication::palette();
};

// The outlines of the form's controls, as drawn on a form made under `scheme`, by control.
QMap<QString, double> OutlineContrasts(const QPalette& scheme) {
    const SchemeInUse inUse(scheme);
    SampleForm form;
    return form.OutlineContrasts();
}

QString Described(const QMap<QString, double>& contrasts) {
    QStringList parts;
    for (auto edge = contrasts.cbegin(); edge != contrasts.cend(); ++edge) {
        parts << QStringLiteral("%1 %2").arg(edge.key()).arg(edge.value(), 0, 'f', 2);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyLook(*qApp); }

    void everyTextOfTheFormReadsUnderEachScheme_data() {
        QTest::addColumn<QPalette>("scheme");
        QTest::addColumn<bool>("grey");
        QTest::newRow("default light: the grey form") << DefaultLight() << true;
        QTest::newRow("Adwaita dark: the scheme's window") << AdwaitaDark() << false;
        QTest::newRow("Adwaita dark as Qt 6.8 reads it: the scheme's window")
            << AdwaitaDarkAsQt68ReadsIt() << false;
        QTest::newRow("Breeze Dark: the scheme's window") << BreezeDark() << false;
        QTest::newRow("Breeze Dark, disabled colours darkened: the scheme's window")
            << BreezeDarkWithDisabledEffect() << false;
        QTest::newRow("black on white: the grey form") << BlackOnWhite() << true;
        QTest::newRow("white on black: the scheme's window") << WhiteOnBlack() << false;
    }
    void everyTextOfTheFormReadsUnderEachScheme() {
        QFETCH(QPalette, scheme);
        QFETCH(bool, grey);
        const QPalette form = FormPalette(scheme);
        QCOMPARE(GreyFormReadsWith(scheme), grey);
        QCOMPARE(form.color(QPalette::Active, QPalette::Window),
                 grey ? QColor(kFormGrey) : scheme.color(QPalette::Active, QPalette::Window));
        // Captions, labels, check box and option captions, and the result panel.
        QVERIFY(Contrast(form, QPalette::Active, QPalette::WindowText, QPalette::Window) >=
                kReadableTextContrast);
        // Text boxes, lists and buttons keep the scheme's own pairs.
        QVERIFY(Contrast(form, QPalette::Active, QPalette::Text, QPalette::Base) >=
                kReadableTextContrast);
        QVERIFY(Contrast(form, QPalette::Active, QPalette::ButtonText, QPalette::Button) >=
                kReadableTextContrast);
        // The warning box and the About window show the scheme as it is.
        QVERIFY(Contrast(scheme, QPalette::Active, QPalette::WindowText, QPalette::Window) >=
                kReadableTextContrast);
        // Disabled captions on the form, and disabled text in a disabled box.
        const double disabledCaption =
            ContrastRatio(form.color(QPalette::Disabled, QPalette::WindowText),
                          form.color(QPalette::Active, QPalette::Window));
        QVERIFY2(disabledCaption >= kGreyedCaptionContrast,
                 qPrintable(QString::number(disabledCaption)));
        QVERIFY(Contrast(form, QPalette::Disabled, QPalette::Text, QPalette::Base) >=
                kGreyedCaptionContrast);
        // Disabled boxes told apart from enabled ones.
        QVERIFY(ContrastRatio(form.color(QPalette::Disabled, QPalette::Base),
                              form.color(QPalette::Active, QPalette::Base)) >=
                kDisabledBoxTellsApart);
        // A focused text box's mark against the box and the form around it.
        const QColor mark = FocusMarkColour(form);
        QVERIFY(ContrastRatio(mark, form.color(QPalette::Active, QPalette::Base)) >=
                kVisibleMarkContrast);
        QVERIFY(ContrastRatio(mark, form.color(QPalette::Active, QPalette::Window)) >=
                kVisibleMarkContrast);
    }

    // Where the form follows the scheme, where a box, an indicator, a button or a frame ends
    // is seen at 3:1. The grey form keeps the bevels of its fixed look, lit side white on
    // grey (1.8:1), and a light scheme draws no edge weaker than the default look's weakest.
    void theEdgesOfEveryControlAreSeenUnderEachScheme_data() {
        everyTextOfTheFormReadsUnderEachScheme_data();
    }
    void theEdgesOfEveryControlAreSeenUnderEachScheme() {
        QFETCH(QPalette, scheme);
        QFETCH(bool, grey);
        const QMap<QString, double> seen = OutlineContrasts(scheme);
        const QList<double> defaultLook = OutlineContrasts(DefaultLight()).values();
        const double least = grey ? *std::min_element(defaultLook.cbegin(), defaultLook.cend())
                                  : kVisibleMarkContrast;
        for (auto edge = seen.cbegin(); edge != seen.cend(); ++edge) {
            QVERIFY2(edge.value() >= least - 0.005, qPrintable(QStringLiteral("%1: %2 < %3")
                                                                   .arg(edge.key())
                                                                   .arg(edge.value(), 0, 'f', 2)
                                                                   .arg(least, 0, 'f', 2)));
            qInfo("%s: %.2f", qPrintable(edge.key()), edge.value());
        }
    }

    // A disabled control shows the form's own colour where the style draws the window colour
    // (the inside of a disabled check box), not a patch of the scheme's disabled window.
    void aDisabledCheckBoxIsFilledWithTheFormsColour_data() {
        everyTextOfTheFormReadsUnderEachScheme_data();
    }
    void aDisabledCheckBoxIsFilledWithTheFormsColour() {
        QFETCH(QPalette, scheme);
        const SchemeInUse inUse(scheme);
        SampleForm form;
        const QRect indicator = IndicatorRect(form.disabledCheck, QStyle::SE_CheckBoxIndicator);
        QCOMPARE(form.area.grab().toImage().pixelColor(indicator.center()), form.Background());
    }

    // The desktop's scheme changed after the form was made, from light to dark and back: the
    // form takes each scheme's colours as a form made under it does, edges and all.
    void aSchemeChangedWhileTheFormRunsIsFollowed_data() {
        QTest::addColumn<QPalette>("dark");
        QTest::newRow("to Adwaita dark and back") << AdwaitaDark();
        QTest::newRow("to Breeze Dark and back") << BreezeDark();
        QTest::newRow("to white on black and back") << WhiteOnBlack();
    }
    void aSchemeChangedWhileTheFormRunsIsFollowed() {
        QFETCH(QPalette, dark);
        const SchemeInUse light(DefaultLight());
        SampleForm form; // drawn as made, no control focused, as OutlineContrasts draws it
        const QMap<QString, double> atStart = form.OutlineContrasts();
        QCOMPARE(form.Background(), QColor(kFormGrey));
        {
            const SchemeInUse changed(dark);
            QCOMPARE(form.Background(), dark.color(QPalette::Active, QPalette::Window));
            const QMap<QString, double> seen = form.OutlineContrasts();
            QCOMPARE(Described(seen), Described(OutlineContrasts(dark)));
            for (const double edge : seen) {
                QVERIFY2(edge >= kVisibleMarkContrast - 0.005, qPrintable(Described(seen)));
            }
        }
        QCOMPARE(form.Background(), QColor(kFormGrey));
        QCOMPARE(Described(form.OutlineContrasts()), Described(atStart));
    }

    // A disabled list's arrow, drawn in the shading colours, stays seen at 3:1 where the form
    // follows a dark scheme, whose own shading lies nearly on the window colour.
    void aDisabledListsArrowIsSeenUnderEachDarkScheme_data() {
        QTest::addColumn<QPalette>("scheme");
        QTest::newRow("Adwaita dark") << AdwaitaDark();
        QTest::newRow("Adwaita dark as Qt 6.8 reads it") << AdwaitaDarkAsQt68ReadsIt();
        QTest::newRow("Breeze Dark") << BreezeDark();
        QTest::newRow("white on black") << WhiteOnBlack();
    }
    void aDisabledListsArrowIsSeenUnderEachDarkScheme() {
        QFETCH(QPalette, scheme);
        const SchemeInUse inUse(scheme);
        SampleForm form;
        const double arrow = form.DisabledArrowContrast();
        QVERIFY2(arrow >= kVisibleMarkContrast, qPrintable(QString::number(arrow, 'f', 2)));
    }

    // The default look changes in nothing but the grey and the greyed captions.
    void theDefaultLookKeepsItsColoursExactly() {
        QPalette expected = DefaultLight();
        expected.setColor(QPalette::Window, QColor(192, 192, 192));
        expected.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        expected.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
        const QPalette form = FormPalette(DefaultLight());
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                QCOMPARE(form.color(g, r), expected.color(g, r));
            }
        }
    }

    void aColourIsFoundAtTheContrastAskedFor_data() {
        QTest::addColumn<QColor>("toward");
        QTest::addColumn<QColor>("against");
        QTest::addColumn<double>("ratio");
        QTest::newRow("grey toward black, 3:1")
            << QColor(Qt::black) << QColor(192, 192, 192) << 3.0;
        QTest::newRow("black toward white, 1.5:1") << QColor(Qt::white) << QColor(Qt::black) << 1.5;
        QTest::newRow("dark blue toward white, 4.5:1")
            << QColor(Qt::white) << QColor(0x14, 0x16, 0x18) << 4.5;
    }
    void aColourIsFoundAtTheContrastAskedFor() {
        QFETCH(QColor, toward);
        QFETCH(QColor, against);
        QFETCH(double, ratio);
        const QColor found = ColourWithContrast(toward, against, ratio);
        QVERIFY(ContrastRatio(found, against) >= ratio);
        QVERIFY(ContrastRatio(found, against) < ratio + 0.1); // not past it
    }

    void contrastIsMeasuredAsWcagMeasuresIt() {
        QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(ContrastRatio(QColor(128, 128, 128), QColor(192, 192, 192)) * 100), 217);
        QCOMPARE(ContrastRatio(Qt::red, Qt::red), 1.0);
    }

    // On screen: the ring round a focused box, in the mark's colour; nothing of it without
    // the focus.
    void aFocusedTextBoxIsRingedAndAnUnfocusedOneIsNot() {
        ClientArea area;
        area.resize(300, 60);
        auto* box = new TextBox(&area);
        box->setGeometry(20, 20, 249, 19);
        auto* other = new TextBox(&area);
        other->setGeometry(20, 40, 100, 19);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const QImage unfocused = box->grab().toImage();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const QImage focused = box->grab().toImage();
        const QColor mark = FocusMarkColour(box->palette());
        for (int inset = 0; inset < kFocusMarkWidth; ++inset) {
            QCOMPARE(focused.pixelColor(box->width() / 2, inset), mark);
            QCOMPARE(focused.pixelColor(inset, box->height() / 2), mark);
            QCOMPARE(focused.pixelColor(box->width() - 1 - inset, box->height() / 2), mark);
            QCOMPARE(focused.pixelColor(box->width() / 2, box->height() - 1 - inset), mark);
            QVERIFY(unfocused.pixelColor(box->width() / 2, box->height() - 1 - inset) != mark);
        }
        // Inside the ring the box is as before, apart from the caret at the text's start.
        const int inside = kFocusMarkWidth + 4;
        QCOMPARE(
            focused.copy(inside, inside, box->width() - 2 * inside, box->height() - 2 * inside),
            unfocused.copy(inside, inside, box->width() - 2 * inside, box->height() - 2 * inside));
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
