#include "app/program.h"

#include <QApplication>
#include <QWidget>

#include "app/main_window.h"
#include "db/connection.h"
#include "operators/operator_identity.h"

namespace app {

int program_start(int argc, char** argv)
{
    // Before any thread of ours starts.
    db::library_init();

    int code = 0;
    {
        QApplication application(argc, argv);
        std::unique_ptr<QWidget> window = create_main_window();
        window->show();
        // Closing the window ends the loop; background threads are not waited for.
        code = QApplication::exec();
    }
    operators::free_operator_texts();
    return code;
}

}  // namespace app
