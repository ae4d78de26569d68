#include "app/program.h"

#include <QApplication>

namespace app {

int program_start(int argc, char** argv)
{
    QApplication application(argc, argv);
    return QApplication::exec();
}

}  // namespace app
