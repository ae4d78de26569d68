#include "app/program.h"

#include <QApplication>
#include <QWidget>

#include "app/main_window.h"
#include "db/connection.h"
#include "operators/operator_identity.h"
#include "ui/platform.h"

namespace app {

int run_main_window()
{
    std::unique_ptr<QWidget> window = create_main_window();
    window->show();
    // Closing the window ends the loop.
    const int code = QApplication::exec();
    // Tasks are not waited for to finish their work, only until their next
    // hand-over hears "gone": none may hand over to a destroyed application.
    ui::end_tasks();
    return code;
}

int program_start(int argc, char** argv)
{
    // Before any thread of ours starts.
    db::library_init();

    int code = 0;
    {
        QApplication application(argc, argv);
        code = run_main_window();
    }
    operators::free_operator_texts();
    return code;
}

}  // namespace app
