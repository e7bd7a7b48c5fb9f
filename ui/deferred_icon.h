// SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An icon that is made only when it is first drawn or measured. Reading any picture file has
// Qt load every image-format plugin in search of a reader, so an icon that a widget only might
// show (the menu bar's overflow button, which a fixed window never needs) should not cost
// that at start.

#include <QIcon>
#include <functional>

namespace quorvel {

QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace quorvel
