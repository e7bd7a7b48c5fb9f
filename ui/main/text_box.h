#pragma once

// The single-line text box of the main window: no length limit of its own, and cheap to use
// also when it holds megabytes of text.

#include <QLineEdit>

namespace quorvel {

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace quorvel
