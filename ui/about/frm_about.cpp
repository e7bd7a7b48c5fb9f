#include "ui/about/frm_about.h"

#include "ui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <xcb/xcb.h>

namespace quorvel {
namespace {

QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply); // xcb hands out malloc'd replies
    return atom;
}

} // namespace

frmAbout::frmAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , lblAbout1(CentredLabel(this, "lblAbout1",
                             QStringLiteral("Quorvel v0.9 \u2014 the anchor tag composer"),
                             TwipsRect(0, 5040, 6015, 255)))
    , lblAbout2(CentredLabel(this, "lblAbout2", QStringLiteral("https://quorvel.example.org/"),
                             TwipsRect(0, 5280, 6015, 255)))
    , lblAbout3(
          CentredLabel(this, "lblAbout3",
                       QStringLiteral("Send questions, comments, etc. to quorvel@example.org."),
                       TwipsRect(0, 5520, 6015, 255)))
    , lblAbout4(CentredLabel(this, "lblAbout4",
                             QStringLiteral("View readme.txt for more information."),
                             TwipsRect(0, 5760, 6015, 255)))
    , cmdOk(new QPushButton(QStringLiteral("&OK"), this))
    , banner_(QStringLiteral(":/quorvel/banner.png")) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quorvel"));
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(TwipsSize(6000, 6630));
    move(Twips(2025), Twips(735));

    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(TwipsRect(2160, 6120, 1695, 375));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmAbout::cmdOk_Click);
}

void frmAbout::showModal() {
    SkipTaskbar();
    exec();
}

void frmAbout::reject() {
    hide();
}

// Only the close box closes the window (OK and Esc hide it): it is discarded then.
void frmAbout::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted()) {
        deleteLater();
    }
}

void frmAbout::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // smooth on high-DPI screens
    painter.drawPixmap(QRect(QPoint(0, 0), banner_.deviceIndependentSize().toSize()), banner_);
}

// Keeps the window out of the taskbar. The window manager drops _NET_WM_STATE whenever the
// window is hidden, so this runs before every showing.
void frmAbout::SkipTaskbar() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return; // not on X11
    }
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
}

} // namespace quorvel
