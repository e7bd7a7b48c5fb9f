// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures into resources/: the window icon (32 x 32, 16 colours), the
// same design at the other sizes title bars, switchers and launchers ask for and as SVG, and
// the About banner (400 x 335, 256 colours), also drawn afresh for screens scaled by 1.25, 1.5
// and 2 so that no scaled-up picture is ever shown.
// The build uses the committed outputs; run this only to change them:
//   cmake -DQUORVEL_BUILD_TOOLS=ON ... && make_pictures resources

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

const QColor kTeal(0, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The sixteen standard colours of a 4-bit palette.
QList<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The icon's design on a 32-unit square: two chain links, stadium-shaped rings, lying along
// the diagonal from bottom left to top right and passing through each other.
struct Link {
    QPointF centre;
};
// Each link's end lies inside the other's opening, 12 units apart along the diagonal.
constexpr double kLinkLength = 18.0; // outer length of one link
constexpr double kLinkWidth = 10.0;  // outer width
constexpr double kRing = 2.5;        // thickness of the metal
const Link kLinks[2] = {{QPointF(11.76, 20.24)}, {QPointF(20.24, 11.76)}};

// The ring is the outer outline with the inner one cut out by the odd-even fill rule, which
// keeps the curves smooth at every size.
QPainterPath LinkRing(const Link& link) {
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(-kLinkLength / 2, -kLinkWidth / 2, kLinkLength, kLinkWidth),
                        kLinkWidth / 2, kLinkWidth / 2);
    const double l = kLinkLength - 2 * kRing;
    const double w = kLinkWidth - 2 * kRing;
    ring.addRoundedRect(QRectF(-l / 2, -w / 2, l, w), w / 2, w / 2);
    QTransform placed;
    placed.translate(link.centre.x(), link.centre.y());
    placed.rotate(-45);
    return placed.map(ring);
}

void DrawRing(QPainter& painter, const QPainterPath& ring, double scale) {
    // At least one pixel wide from 32 up; below that, thinner and smoothed, or the outline
    // would swallow the silver.
    const double outline = scale < 1 ? scale * 0.9 : std::max(1.0, scale * 0.9);
    painter.setPen(QPen(kBlack, outline / scale));
    painter.setBrush(kSilver);
    painter.drawPath(ring);
}

void DrawIcon(QPainter& painter, int size, bool smooth) {
    const double scale = size / 32.0;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.fillRect(QRect(0, 0, size, size), kTeal);
    painter.scale(scale, scale);

    const QPainterPath first = LinkRing(kLinks[0]);
    const QPainterPath second = LinkRing(kLinks[1]);
    DrawRing(painter, first, scale);
    DrawRing(painter, second, scale);
    // Interlock: the lower link passes over the upper one on the lower-right side.
    QPainterPath lowerRight;
    lowerRight.moveTo(0, 32);
    lowerRight.lineTo(32, 32);
    lowerRight.lineTo(32, 0);
    lowerRight.closeSubpath();
    painter.save();
    painter.setClipPath(lowerRight);
    DrawRing(painter, first, scale);
    painter.restore();
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    QPainter painter(&image);
    DrawIcon(painter, size, size != 32); // the 32 x 32 icon keeps hard 16-colour edges
    painter.end();
    return image;
}

QString IconSvg() {
    const auto ring = [](const Link& link) {
        const double l = kLinkLength, w = kLinkWidth;
        const double il = l - 2 * kRing, iw = w - 2 * kRing;
        return QStringLiteral(
                   "  <g transform=\"translate(%1 %2) rotate(-45)\">\n"
                   "    <path fill-rule=\"evenodd\" fill=\"#c0c0c0\" stroke=\"#000\" "
                   "stroke-width=\"0.9\" d=\"M %3 %4 h %5 a %6 %6 0 0 1 0 %7 h -%5 a %6 %6 0 0 1 "
                   "0 -%7 z M %8 %9 h %10 a %11 %11 0 0 1 0 %12 h -%10 a %11 %11 0 0 1 0 -%12 "
                   "z\"/>\n  </g>\n")
            .arg(link.centre.x())
            .arg(link.centre.y())
            .arg(-l / 2 + w / 2)
            .arg(-w / 2)
            .arg(l - w)
            .arg(w / 2)
            .arg(w)
            .arg(-il / 2 + iw / 2)
            .arg(-iw / 2)
            .arg(il - iw)
            .arg(iw / 2)
            .arg(iw);
    };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 32 32\">\n"
                          "  <defs><clipPath id=\"lowerRight\"><path d=\"M 0 32 L 32 32 L 32 0 "
                          "z\"/></clipPath></defs>\n"
                          "  <rect width=\"32\" height=\"32\" fill=\"#008080\"/>\n") +
           ring(kLinks[0]) + ring(kLinks[1]) +
           QStringLiteral("  <g clip-path=\"url(#lowerRight)\">\n") + ring(kLinks[0]) +
           QStringLiteral("  </g>\n</svg>\n");
}

// A dark blue woven texture, the same every run. The weave is laid out in banner pixels; its
// grain is drawn in the picture's own pixels, as fine as the scale allows.
void DrawTexture(QPainter& painter, const QSize& size, double scale) {
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(8, 12, 64));
    QRandomGenerator noise(1997);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int bx = static_cast<int>(x / scale);
            const int by = static_cast<int>(y / scale);
            const int weave =
                ((bx / 4 + by / 4) % 2 == 0) ? ((bx + by) % 4) : (((bx - by) % 4 + 4) % 4);
            const int grain = static_cast<int>(noise.bounded(18));
            painter.setPen(QColor(10 + weave * 3 + grain / 3, 16 + weave * 4 + grain / 2,
                                  72 + weave * 10 + grain));
            painter.drawPoint(x, y);
        }
    }
}

// The banner in its 400 x 335 layout, drawn at `scale` device pixels per banner pixel; a
// fractional size is rounded up, so the picture covers the whole banner.
QSize BannerSize(double scale) {
    return {static_cast<int>(std::ceil(400 * scale)), static_cast<int>(std::ceil(335 * scale))};
}

QImage Banner(double scale) {
    const QSize pictureSize = BannerSize(scale);
    QImage image(pictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawTexture(painter, pictureSize, scale);
    painter.scale(scale, scale);
    const QSize size(400, 335);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(86);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("Quorvel"));
    const QRectF bounds = name.boundingRect();

    // Set on a slant: rising to the right, and leaning forward.
    QTransform slant;
    slant.translate(size.width() / 2.0, size.height() / 2.0 + 8);
    slant.rotate(-14);
    slant.shear(-0.18, 0);
    slant.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath letters = slant.map(name);

    // Depth: the letters pushed back step by step, darkening as they recede.
    constexpr int kDepth = 14;
    painter.setPen(Qt::NoPen);
    for (int step = kDepth; step > 0; --step) {
        const int shade = 60 + (kDepth - step) * 6;
        painter.setBrush(QColor(shade, 0, 0));
        painter.drawPath(letters.translated(step * 0.9, step * 0.9));
    }
    // The face, lit from the top left.
    QLinearGradient face(letters.boundingRect().topLeft(), letters.boundingRect().bottomLeft());
    face.setColorAt(0.0, QColor(255, 120, 100));
    face.setColorAt(0.45, QColor(235, 20, 16));
    face.setColorAt(1.0, QColor(170, 0, 0));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(90, 0, 0), 1.5));
    painter.drawPath(letters);
    painter.end();
    return image;
}

bool Save(const QImage& image, const QString& path) {
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// Saves icon-SIZE.png for the icon theme and, at every size but 256 (which docks and
// launchers take from the theme), icon-SIZE.ppm: the raw pixels that the build compiles into
// the program's window icon.
bool SaveIcon(const QImage& icon, const QDir& out) {
    const QString name = QStringLiteral("icon-%1.%2").arg(icon.width());
    bool ok = Save(icon, out.filePath(name.arg(QStringLiteral("png"))));
    if (icon.width() != 256) {
        ok = Save(icon.convertToFormat(QImage::Format_RGB32),
                  out.filePath(name.arg(QStringLiteral("ppm")))) &&
             ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <resources folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    bool ok = SaveIcon(
        Icon(32).convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither),
        out);
    for (const int size : {16, 24, 48, 64, 128, 256}) {
        ok = SaveIcon(Icon(size), out) && ok;
    }
    QFile svg(out.filePath(QStringLiteral("icon.svg")));
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(&svg) << IconSvg();
        std::printf("wrote %s\n", qPrintable(svg.fileName()));
    } else {
        ok = false;
    }
    // banner.png, banner-125.png, banner-150.png, banner-200.png
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        const QString name = scale == 1.0
                                 ? QStringLiteral("banner.png")
                                 : QStringLiteral("banner-%1.png").arg(qRound(scale * 100));
        ok = Save(Banner(scale).convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither),
                  out.filePath(name)) &&
             ok;
    }
    return ok ? 0 : 1;
}
