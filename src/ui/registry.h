#pragma once
// Inside the ui layer: the controls of a window by form name (GBK), filled by
// build_form(), so that a lookup is one hash probe.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>
#include <unordered_map>

namespace ui::detail {

class form_registry final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::unordered_map<std::string, QPointer<QWidget>> controls;

    // The registry of window; created when create is set, else nullptr when none.
    static form_registry* of(QWidget* window, bool create);
};

// The control of the current main window with that form name; nullptr when none.
QWidget* find_control(const char* name);

}  // namespace ui::detail
