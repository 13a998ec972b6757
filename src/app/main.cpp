#include <QApplication>
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Form1 form;
    if (!Form_Load(form))
        return 0;
    form.show();
    return app.exec();
}
