/*
 * Installs a process-wide Qt message handler for the lifetime of a BuilderMessages object and
 * routes each line by its category and type. The static handler reaches the object through a
 * file-level pointer, so the newest instance receives every line; the destructor reinstalls the
 * previous handler. reason and pathIn pick apart a builder line: the text after its function
 * signature, and the first quoted absolute path.
 */
#include "buildermessages.h"

#include <cstring>

namespace {

BuilderMessages* current = nullptr;
const char builderCategory[] = "Talvik.Kelvane.Core";

// The log writes quoted strings with C-like escapes.
QString unquoted(const QString& text, int from, int* end)
{
    QString result;
    int i = from;
    for (; i < text.size() && text.at(i) != QLatin1Char('"'); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar escaped = text.at(++i);
            if (escaped == QLatin1Char('u') && i + 4 < text.size()) {
                c = QChar(text.midRef(i + 1, 4).toUShort(nullptr, 16));
                i += 4;
            } else if (escaped == QLatin1Char('t')) {
                c = QLatin1Char('\t');
            } else if (escaped == QLatin1Char('n')) {
                c = QLatin1Char('\n');
            } else {
                c = escaped;
            }
        }
        result += c;
    }
    *end = i;
    return result;
}

} // namespace

BuilderMessages::BuilderMessages(Callback onProblem, bool echoDebug, bool quiet)
    : m_onProblem(std::move(onProblem))
    , m_echoDebug(echoDebug)
    , m_quiet(quiet)
{
    current = this;
    m_previous = qInstallMessageHandler(&BuilderMessages::handle);
}

BuilderMessages::~BuilderMessages()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

QString BuilderMessages::reason(const QString& message)
{
    // "bool Kelvane::f(const QString&, int) Error ...": the signature ends
    // where its parameter list closes.
    const int open = message.indexOf(QLatin1Char('('));
    // Left unchanged when there is no parenthesis, or when the text before it lacks "::" or holds
    // a quote, because then it is no signature.
    if (open < 0 || !message.left(open).contains(QLatin1String("::")) || message.left(open).contains(QLatin1Char('"')))
        return message;
    int depth = 0;
    // Counting depth lets parameters contain parentheses: "bool A::f(int (x)) Error" gives
    // "Error".
    for (int i = open; i < message.size(); ++i) {
        if (message.at(i) == QLatin1Char('('))
            ++depth;
        else if (message.at(i) == QLatin1Char(')') && --depth == 0)
            return message.mid(i + 1).trimmed();
    }
    return message;
}

QString BuilderMessages::pathIn(const QString& message)
{
    for (int i = message.indexOf(QLatin1Char('"')); i >= 0 && i < message.size();
         i = message.indexOf(QLatin1Char('"'), i + 1)) {
        int end = 0;
        const QString text = unquoted(message, i + 1, &end);
        if (text.startsWith(QLatin1Char('/')))
            return text;
        // Goes on after the closing quote, so the end of one string is not taken as the start of
        // the next.
        i = end;
    }
    return QString();
}

void BuilderMessages::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    BuilderMessages* self = current;
    if (!self)
        return;
    // The builder's own category must match exactly; any category with the shared module prefix
    // counts as a module's for debug and info lines.
    const bool fromBuilder = context.category && std::strcmp(context.category, builderCategory) == 0;
    const bool fromModule = context.category && std::strncmp(context.category, "Talvik.", 7) == 0;
    const bool chatter = type == QtDebugMsg || type == QtInfoMsg;

    if (fromBuilder && !chatter) {
        self->m_onProblem(message);
        return;
    }
    // Debug and info lines from modules appear only with echoDebug; those from elsewhere are
    // dropped only when quiet. Everything else goes to the previous handler.
    if (chatter && (fromModule ? !self->m_echoDebug : self->m_quiet))
        return;
    self->m_previous(type, context, message);
}
