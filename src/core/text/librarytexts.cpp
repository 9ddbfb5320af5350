#include "core/text/librarytexts.h"

#include <utility>

namespace kovr {

namespace {
Language Current = Language::English;
} // namespace

Language LibraryLanguage()
{
    return Current;
}

Language SwapLibraryLanguage(Language language)
{
    return std::exchange(Current, language);
}

QString TextPair::operator()() const
{
    return QString::fromUtf16(LibraryLanguage() == Language::Russian ? Russian : English);
}

const TextPair ClickHerePrefix{u" click here to ", u" нажмите здесь, чтобы "};
const TextPair YesText{u"Yes", u"Да"};
const TextPair YesQuoted{u"\u201CYES\u201D", u"\u201CДА\u201D"};
const TextPair NoQuoted{u"\u201CNO\u201D", u"\u201CНЕТ\u201D"};
const TextPair CloseText{u"Close", u"Закрыть"};
const TextPair CancelText{u"Cancel", u"Отменить"};
const TextPair CloseHint{u" click here to close |", u" нажмите здесь, чтобы закрыть |"};

namespace {

struct ShellError {
    int Code;
    TextPair Text;
};

const ShellError ShellErrors[] = {
    {0,
     {u"The operating system is out of memory or resources.", u"Операционной системе не хватает памяти или ресурсов."}},
    {2, {u"The specified file was not found.", u"Указанный файл не был найден."}},
    {3, {u"The specified path was not found.", u"Указанный путь не найден."}},
    {5,
     {u"The operating system denied access to the specified file.",
      u"Операционной системе отказано в доступе к указанному файлу."}},
    {8, {u"There was not enough memory to complete the operation.", u"Недостаточно памяти для завершения операции."}},
    {11,
     {u"The .EXE file is invalid\r(non-Win32 .EXE or error in .EXE image.",
      u"EXE-файл является недопустимым\r(отличных от Win32 .EXE или ошибка в .EXE изображения."}},
    {26, {u"A sharing violation occurred.", u"Нарушение прав доступа."}},
    {27,
     {u"The filename association is incomplete or invalid.",
      u"Ассоциация файла является неполной или недействительной."}},
    {28,
     {u"The DDE transaction could not be completed\rbecause the request timed out.",
      u"DDE транзакция не может быть завершена,\rпотому что превышен интервал ожидания для запроса."}},
    {29, {u"The DDE transaction failed.", u"DDE транзакция неудачна."}},
    {30,
     {u"The DDE transaction could not be completed because\rother DDE transactions were being processed.",
      u"DDE транзакция не может быть завершена, потому что\rнаходится в процессе переработки других сделок DDE."}},
    {31,
     {u"There is no application associated with the given filename extension.",
      u"Отсутствует приложение, связанное с данным расширением."}},
    {32, {u"The specified dynamic-link library was not found.", u"Указанная динамическая библиотека не была найдена."}},
};

} // namespace

QString ShellErrorText(int code)
{
    for (const ShellError &error : ShellErrors)
        if (error.Code == code)
            return error.Text();
    return {};
}

} // namespace kovr
