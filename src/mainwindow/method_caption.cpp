/*
 * Keeps the method line and the title as optional texts beside those on show. The setters fill
 * them while captionsWait holds, the next-caption functions prefer them, and showing or dropping
 * empties them.
 */
#include "mainwindow/method_caption.h"

#include <utility>

#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/controls/lblDebyeRays.h"

void setMethodCaption(Form1& f, const QString& caption)
{
    if (captionsWait(f))
        f.WaitingMethodCaption = caption.toStdString();
    else
        showMethodCaption(f, caption);
}

void showMethodCaption(Form1& f, const QString& caption)
{
    f.WaitingMethodCaption.reset();
    nameInformationRow(f, InformationRow::Method, caption);
}

QString nextMethodCaption(Form1& f)
{
    const auto& next = f.WaitingMethodCaption;
    return next ? QString::fromStdString(*next) : lblDebyeRays(f).caption();
}

void setTitleCaption(Form1& f, const QString& title)
{
    WindowState& s = f;
    if (captionsWait(f)) {
        s.WaitingTitle = title.toStdString();
        return;
    }
    // Without this reset, an older waiting title would later replace the one shown now.
    s.WaitingTitle.reset();
    f.setWindowTitle(title);
}

QString nextTitleCaption(Form1& f)
{
    // Presence counts, not content: after cboType_click stores "", this returns "" and not the
    // title on show.
    const auto& next = f.WaitingTitle;
    return next ? QString::fromStdString(*next) : f.windowTitle();
}

void showWaitingCaptions(Form1& f)
{
    WindowState& s = f;
    // The exchange empties the field as it reads it, so a second call changes no title.
    if (const auto title = std::exchange(s.WaitingTitle, std::nullopt))
        f.setWindowTitle(QString::fromStdString(*title));
    if (const auto method = std::exchange(s.WaitingMethodCaption, std::nullopt))
        nameInformationRow(f, InformationRow::Method, QString::fromStdString(*method));
    showWaitingRows(f);
}

void dropWaitingCaptions(Form1& f)
{
    WindowState& s = f;
    s.WaitingMethodCaption.reset();
    s.WaitingTitle.reset();
    s.WaitingWattsRow.reset();
    s.WaitingDistanceRow.reset();
}
