#include "ui/main/text_box.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <limits>

namespace quorvel {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt would cut the text at 32767
}

// On every key release QLineEdit restarts its cursor blinking and repaints the cursor, which
// repaints the whole line: with megabytes of text about a second for each key, even for the
// Alt of an access key meant for another control. A cursor that does not blink has nothing
// to restart, so the release is left out then.
void TextBox::keyReleaseEvent(QKeyEvent* event) {
    if (QGuiApplication::styleHints()->cursorFlashTime() > 0) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace quorvel
