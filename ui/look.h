#pragma once

class QApplication;

namespace quorvel {

// One style and one font everywhere (a user's desktop, Xvfb, the offscreen tests), chosen so
// that every caption fits the fixed layout.
void ApplyLook(QApplication& app);

} // namespace quorvel
