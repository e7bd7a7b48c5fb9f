#include "ui/look.h"
#include "ui/main/frm_main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::ApplyLook(app);
    quorvel::frmMain form;
    form.show();
    return app.exec();
}
