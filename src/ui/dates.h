#pragma once
// Inside the ui layer: the program's date-times (OLE automation dates, to the
// second) and Qt's, for the date boxes.
#include <QDateTime>

class QDateTimeEdit;

#include "common/date_time.h"

namespace ui::detail {

QDateTime to_qt_date_time(common::date_time value);
common::date_time from_qt_date_time(const QDateTime& value);

// A date box as any date box behaves: one click on a part of the date or time
// selects that part, so digits typed replace it; its calendar names the days
// by one character (一 二 三 … in Chinese).
void make_date_box_usual(QDateTimeEdit* box);

}  // namespace ui::detail
