/*
 * Caps each listed edit box at the narrowest width of the columns its text is written to, read on
 * the shared connection.
 */
#include "operators/stored_boxes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "db/shared_connection.h"
#include "ui/controls.h"

namespace operators {

void fit_boxes_to_columns(std::span<const stored_box> boxes)
{
    MYSQL* connection = db::ensure_shared_connection();
    for (const stored_box& b : boxes) {
        const std::optional<std::int64_t> width = db::narrowest_width(connection, b.columns);
        // When no width is found the box keeps its limit; a width outside int's range is clamped
        // into 0 to INT_MAX.
        if (width)
            ui::edit(b.box).set_max_length(
                static_cast<int>(std::clamp<std::int64_t>(*width, 0, std::numeric_limits<int>::max())));
    }
}

}  // namespace operators
