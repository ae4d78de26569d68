#include "ui/dates.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <cstdint>

namespace ui::detail {

namespace {

constexpr std::int64_t seconds_per_day = 86400;
const QDate ole_day_zero(1899, 12, 30);

// Watches one date box: its text's mouse releases and its calendar pop-up.
class date_box_watch : public QObject {
public:
    explicit date_box_watch(QDateTimeEdit* box) : QObject(box), box_(box), text_(box->findChild<QLineEdit*>())
    {
        box->installEventFilter(this);
        if (text_) text_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::ChildPolished) {
            // The calendar is made when it first pops up.
            if (auto* calendar = box_->findChild<QCalendarWidget*>())
                calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        } else if (watched == text_ && event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !text_->hasSelectedText()) {
            // The press has put the cursor into a part; a drag or a double-click has a selection of its own.
            box_->setSelectedSection(box_->currentSection());
        }
        return false;
    }

private:
    QDateTimeEdit* box_;
    QLineEdit* text_;  // the box's own editor
};

}  // namespace

void make_date_box_usual(QDateTimeEdit* box) { new date_box_watch(box); }

// Whole days count from 30 December 1899; the fraction is the time of day,
// also before that day (an OLE date's fraction carries no sign).
QDateTime to_qt_date_time(common::date_time value)
{
    if (!std::isfinite(value.ole) || std::fabs(value.ole) >= 10'000'000) return {};
    const double whole = std::trunc(value.ole);
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t second = std::llround(std::fabs(value.ole - whole) * seconds_per_day);
    if (second >= seconds_per_day) {
        second -= seconds_per_day;
        ++day;
    }
    return QDateTime(ole_day_zero.addDays(day), QTime(0, 0).addSecs(static_cast<int>(second)));
}

common::date_time from_qt_date_time(const QDateTime& value)
{
    const std::int64_t day = ole_day_zero.daysTo(value.date());
    const std::int64_t second = value.time().msecsSinceStartOfDay() / 1000;
    const double fraction = static_cast<double>(second) / seconds_per_day;
    return {day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction};
}

}  // namespace ui::detail
