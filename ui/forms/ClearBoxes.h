// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// On a dark palette (Adwaita-dark, say) the desktop's style draws an empty check box or
// radio circle barely darker than the window: each gets an edge in the text's colour.
// Light palettes are drawn as the style draws them.
void UseClearBoxes();

}
