// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/colour_scheme.h"

#include "ui/look/contrast.h"

#include <algorithm>

namespace quorvel {
namespace {

// Where a scheme draws disabled boxes as enabled ones, or nearly, they get a background of
// their own, a step toward the text colour.
void KeepDisabledBoxesApart(QPalette& palette, double enough) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    if (ContrastRatio(palette.color(QPalette::Disabled, QPalette::Base), base) >= enough) {
        return;
    }
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     ColourWithContrast(palette.color(QPalette::Active, QPalette::Text), base,
                                        kDisabledBoxContrast));
}

// Disabled text of `role`, on the background of `background`, at kDisabledTextContrast.
void DimDisabled(QPalette& palette, QPalette::ColorRole role, QPalette::ColorRole background) {
    palette.setColor(QPalette::Disabled, role,
                     ColourWithContrast(palette.color(QPalette::Active, role),
                                        palette.color(QPalette::Disabled, background),
                                        kDisabledTextContrast));
}

// The shading roles from which the style draws bevels and outlines, each at least `ratio`
// from the window colour: a role the scheme already sets far enough off stays, one that
// falls short goes the way from the window toward the window text until it is seen.
void LiftOutlines(QPalette& palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor toward = palette.color(QPalette::Active, QPalette::WindowText);
    const auto lift = [&](QPalette::ColorRole role, double ratio, bool disabledToo) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if ((disabledToo || group != QPalette::Disabled) &&
                ContrastRatio(palette.color(group, role), window) < ratio) {
                palette.setColor(group, role, ColourWithContrast(toward, window, ratio));
            }
        }
    };
    lift(QPalette::Shadow, kShadowSideContrast, true);
    lift(QPalette::Dark, kShadowSideContrast, true);
    lift(QPalette::Mid, kShadowSideContrast, true);
    lift(QPalette::Midlight, kLitSideContrast, true);
    // Disabled captions are etched with the light colour a pixel down and right: lifted, the
    // etching would blur them. Disabled controls keep the scheme's own.
    lift(QPalette::Light, kLitSideContrast, false);
}

} // namespace

bool GreyFormReadsWith(const QPalette& scheme) {
    return ContrastRatio(scheme.color(QPalette::Active, QPalette::WindowText), QColor(kFormGrey)) >=
           kReadableTextContrast;
}

QPalette FormPalette(const QPalette& scheme) {
    QPalette palette = scheme;
    if (GreyFormReadsWith(scheme)) {
        palette.setColor(QPalette::Window, QColor(kFormGrey));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(kGreyedCaption));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(kGreyedCaption));
        KeepDisabledBoxesApart(palette, kDisabledBoxTellsApart);
        return palette;
    }
    // The scheme's own window colour, also for the disabled controls on it.
    palette.setColor(QPalette::Disabled, QPalette::Window,
                     palette.color(QPalette::Active, QPalette::Window));
    KeepDisabledBoxesApart(palette, kDisabledBoxContrast);
    DimDisabled(palette, QPalette::WindowText, QPalette::Window);
    DimDisabled(palette, QPalette::Text, QPalette::Base);
    DimDisabled(palette, QPalette::ButtonText, QPalette::Button);
    LiftOutlines(palette);
    return palette;
}

QColor FocusMarkColour(const QPalette& box) {
    const QColor base = box.color(QPalette::Active, QPalette::Base);
    const QColor around = box.color(QPalette::Active, QPalette::Window);
    const QColor highlight = box.color(QPalette::Active, QPalette::Highlight);
    const QColor text = box.color(QPalette::Active, QPalette::Text);
    const auto seen = [&](const QColor& mark) {
        return std::min(ContrastRatio(mark, base), ContrastRatio(mark, around));
    };
    constexpr int kSteps = 32;
    for (int step = 0; step <= kSteps; ++step) {
        const QColor mark = MixColours(highlight, text, static_cast<double>(step) / kSteps);
        if (seen(mark) >= kVisibleMarkContrast) {
            return mark;
        }
    }
    return seen(text) >= seen(highlight) ? text : highlight.toRgb();
}

} // namespace quorvel
