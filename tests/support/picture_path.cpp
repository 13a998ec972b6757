/*
 * Builds a path beside the test program; needs a living QCoreApplication.
 */
#include "support/scratch.h"

#include <QCoreApplication>
#include <QDir>

QString picturePath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}
