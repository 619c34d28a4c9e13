#pragma once

#include "core/readings/ReportBlocks.h"

class Program;
class QTextEdit;
class QWidget;

// The report window's Save: asks for a file and writes BirthDetails into it.
void SaveReading(Program& program, QWidget* parent);

// The report window's Print: the whole report, never a selected part, on the default printer.
// Where it cannot be printed, the message says why and offers to save the same pages as a PDF.
void PrintReport(Program& program, QTextEdit& RTB, QWidget* parent,
                 const parsiva::ResultCaptions& captions);

// Asks for a file, named after the person where that makes a file name, and writes the report's
// pages into it as a PDF.
void SaveReportAsPdf(Program& program, QTextEdit& RTB, QWidget* parent,
                     const parsiva::ResultCaptions& captions);
