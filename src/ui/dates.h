#pragma once
// Inside the ui layer: the program's date-times (OLE automation dates, to the
// second) and Qt's, for the date boxes.
#include <QDateTime>

#include "common/date_time.h"

namespace ui::detail {

QDateTime to_qt_date_time(common::date_time value);
common::date_time from_qt_date_time(const QDateTime& value);

}  // namespace ui::detail
