#pragma once
// Edit boxes whose texts the program writes into the database take no more
// characters than their columns hold: in strict mode a longer text fails the
// statement, and the operator could not tell what to change. Each panel fits
// its boxes when it opens, from the widths the server declares.
#include <span>
#include <vector>

#include "db/column_widths.h"

namespace operators {

struct stored_box {
    const char* box;                  // form name of the edit box
    std::vector<db::column> columns;  // every column its text is written into
};

// Sets each box's maximum length to the narrowest of its columns, read on the
// shared connection (once per connection). A box whose widths could not be
// read keeps the limit it had.
void fit_boxes_to_columns(std::span<const stored_box> boxes);

}  // namespace operators
