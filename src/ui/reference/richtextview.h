#pragma once
// Our reference documents' rich text shown in a text edit.

#include "core/richtext/rtfreader.h"

#include <QByteArray>

class QTextDocument;
class QString;
class QTextEdit;

namespace kovr {

// Replaces the document's content with the description's paragraphs.
void BuildRichText(QTextDocument *document, const RtfDocument &rtf, double pixelsPerPoint);

// Loads a rich-text document into the edit, every paragraph left-aligned
// with a 2-point margin on both sides; the selection ends collapsed at the
// start.
void LoadRichText(QTextEdit *edit, const QByteArray &bytes);
// The same from a file; false, the edit untouched, when it cannot be read.
bool LoadRichTextFile(QTextEdit *edit, const QString &path);

} // namespace kovr
