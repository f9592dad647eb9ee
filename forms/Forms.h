// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the build writes from the core for the others (forms/print_forms.cpp).
namespace forms {

// The operations, as the scripts (shell) and the browser tests (JSON) read them.
void PrintOperations(bool json);
// The page's fixed texts and the settings view's groups of boxes, as one JSON object.
void PrintPageTexts();
// The page's TypeScript types of what crosses between it and its core.
void PrintBoundaryTypes();

}
