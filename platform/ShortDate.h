#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The locale's short date format with a four-digit year, so the text reads back to its day.
QString ShortDateFormat(const QLocale& locale);
QString ShortDateText(QDate date, const QLocale& locale);
// An invalid date when the text is not one that ShortDateText writes.
QDate ReadShortDate(const QString& text, const QLocale& locale);

// The update reminder's stored day: "yyyy-MM-dd", the one form that no region reads two ways.
QString StoredDateText(QDate date);
// Reads what any run wrote: "yyyy-MM-dd" first, then the short dates that earlier versions wrote,
// the locale's own and those of English (United States) and of the C locale, each read as
// earlier versions read it. Only a text exactly as its form writes it counts; an invalid date
// for anything else.
QDate ReadStoredDate(const QString& text, const QLocale& locale);
