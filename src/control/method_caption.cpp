/*
 * Holds the window title and the method caption back in the window's state while captionsWait says
 * so, and otherwise writes them at once. Each waiting text is an optional whose presence means it
 * is newer than what is on show. A direct write therefore clears it, the two getters prefer it,
 * and showWaitingCaptions and dropWaitingCaptions empty it by showing or discarding it.
 */
#include "control/method_caption.h"

#include <utility>

#include "control/form_access.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/controls/lblDebyeRays.h"

void setMethodCaption(Form1& f, const QString& caption)
{
    if (captionsWait(f))
        control::st(f).WaitingMethodCaption = caption.toStdString();
    else
        showMethodCaption(f, caption);
}

void showMethodCaption(Form1& f, const QString& caption)
{
    control::st(f).WaitingMethodCaption.reset();
    nameInformationRow(f, InformationRow::Method, caption);
}

QString nextMethodCaption(Form1& f)
{
    const auto& next = control::st(f).WaitingMethodCaption;
    return next ? QString::fromStdString(*next) : lblDebyeRays(f).caption();
}

void setTitleCaption(Form1& f, const QString& title)
{
    auto& s = control::st(f);
    if (captionsWait(f)) {
        s.WaitingTitle = title.toStdString();
        return;
    }
    s.WaitingTitle.reset();
    f.setWindowTitle(title);
}

QString nextTitleCaption(Form1& f)
{
    const auto& next = control::st(f).WaitingTitle;
    return next ? QString::fromStdString(*next) : f.windowTitle();
}

void showWaitingCaptions(Form1& f)
{
    auto& s = control::st(f);
    // The exchange empties the slot as it reads it, so a second call finds nothing and leaves the
    // title alone.
    if (const auto title = std::exchange(s.WaitingTitle, std::nullopt))
        f.setWindowTitle(QString::fromStdString(*title));
    if (const auto method = std::exchange(s.WaitingMethodCaption, std::nullopt))
        nameInformationRow(f, InformationRow::Method, QString::fromStdString(*method));
    showWaitingRows(f);
}

void dropWaitingCaptions(Form1& f)
{
    auto& s = control::st(f);
    s.WaitingMethodCaption.reset();
    s.WaitingTitle.reset();
    s.WaitingWattsRow.reset();
    s.WaitingDistanceRow.reset();
}
