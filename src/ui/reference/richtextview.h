#pragma once
// Our reference documents' rich text shown in a text edit.

#include "richtext/rtfreader.h"

class QTextDocument;
class QTextEdit;

namespace kovr {

// Replaces the document's content with the description's paragraphs.
void BuildRichText(QTextDocument *document, const RtfDocument &rtf, double pixelsPerPoint);

// Loads a rich-text file into the edit and gives every paragraph indents of
// 2 points, left alignment and the default tab stops, as the reference
// windows show their documents; the selection ends collapsed at the start.
void LoadRichTextFile(QTextEdit *edit, const QString &path);

} // namespace kovr
