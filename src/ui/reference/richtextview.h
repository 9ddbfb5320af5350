#pragma once
// Our reference documents' rich text shown in a text edit.

#include "core/richtext/rtfreader.h"

class QTextDocument;
class QTextEdit;

namespace kovr {

// Replaces the document's content with the description's paragraphs.
void BuildRichText(QTextDocument *document, const RtfDocument &rtf, double pixelsPerPoint);

// Loads a rich-text file into the edit, every paragraph left-aligned with a
// 2-point margin on both sides; the selection ends collapsed at the start.
void LoadRichTextFile(QTextEdit *edit, const QString &path);

} // namespace kovr
