// SPDX-License-Identifier: GPL-3.0-or-later
// The one tool that writes, from the core, what the scripts, the tests and the page read:
//   print_forms operations sh|json   the operations (forms/Operations.cpp)
//   print_forms page-texts           the page's texts (forms/PageTexts.cpp)
//   print_forms boundary             the page's types of its boundary (forms/BoundaryTypes.cpp)
#include "forms/Forms.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    const std::string_view form = argc >= 2 ? argv[1] : "";
    const std::string_view variant = argc == 3 ? argv[2] : "";
    if (form == "operations" && (variant == "sh" || variant == "json"))
        forms::PrintOperations(variant == "json");
    else if (form == "page-texts" && argc == 2)
        forms::PrintPageTexts();
    else if (form == "boundary" && argc == 2)
        forms::PrintBoundaryTypes();
    else {
        std::fprintf(stderr, "Usage: print_forms operations sh|json | page-texts | boundary\n");
        return 2;
    }
    return 0;
}
