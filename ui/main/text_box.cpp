#include "ui/main/text_box.h"

#include <limits>

namespace quorvel {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // Qt would cut the text at 32767
}

// QLineEdit restarts its cursor blinking on every key release and repaints the cursor, which
// repaints the whole line: with megabytes of text about a second for each key, even for the
// Alt of an access key meant for another control. The cursor here never blinks (see
// ApplyLook), so a release has nothing to refresh.
void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QWidget::keyReleaseEvent(event);
}

} // namespace quorvel
