#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// A modal warning with an exclamation icon and one OK button; returns once the user has
// closed it.
void ShowWarning(QWidget* parent, const QString& text, const QString& title);

} // namespace quorvel
