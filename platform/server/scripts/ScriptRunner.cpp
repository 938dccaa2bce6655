// Compiles scripts, runs them under a time limit and converts their arguments and values.
#include "ScriptRunner.h"

#include "Failure.h"
#include "ScriptTables.h"
#include "store/Resource.h"
#include "Watchdog.h"
#include "Win1251.h"

#include <QJSEngine>
#include <QRegularExpression>
#include <QScopeGuard>

namespace server {
namespace {

// An engine does not give back all that it has compiled, so it is replaced after this many scripts.
constexpr int scriptsPerEngine = 256;
// Limits for FromScript: the items of all nested arrays together, and how deep arrays may nest.
constexpr int maxValueItems = 1 << 20;
constexpr int maxValueDepth = 16;

// The code marks the failure as the script's own, as opposed to a BadRequest.
Failure ScriptFailure(const QString& text)
{
    return {text, wireScriptFailed};
}

// Clients give one script a new name for every call; without the name it is compiled once.
QString WithoutName(const QString& text)
{
    // The bracket is looked at but not consumed: "F12(a) {...}" leaves "(a) {...}".
    static const QRegularExpression header(R"(^\s*([A-Za-z_]\w*)\s*(?=\())");
    const QRegularExpressionMatch match = header.match(text);
    if (!match.hasMatch())
        throw ScriptFailure("сценарий не начинается с имени и параметров");
    const QString rest = text.mid(match.capturedEnd());
    // A script that mentions its name, for instance to call itself, keeps it. This is a plain
    // search for text, so a chance occurrence merely costs a separate compilation.
    return rest.contains(match.captured(1)) ? text : rest;
}

// A script does not declare its variables. Declared around it, they last for one run; strict mode makes an
// error of any that is missed here.
QString Instantiator(const QString& script)
{
    // Comments, strings and members after a dot are matched first and swallowed, so an "=" there
    // declares nothing. Only the last alternative captures: "a = 1; b.c = 2; d == 3" yields just
    // a.
    static const QRegularExpression token(
        R"(//[^\n]*|/\*[\s\S]*?\*/|"(?:[^"\\]|\\.)*+"|'(?:[^'\\]|\\.)*+'|\.\s*\w+|\b([^\W\d]\w*)\s*=(?![=>]))",
        QRegularExpression::UseUnicodePropertiesOption);
    // Both spellings are declared because the closing function may read either, and strict mode
    // would fail on an undeclared one.
    QStringList variables{"result", "Result"};
    for (auto matches = token.globalMatch(script); matches.hasNext();)
        if (const QString name = matches.next().captured(1); !name.isEmpty())
            variables << name;
    variables.removeDuplicates();
    // Calling this yields a pair: the script's function and a reader of its result variable, both
    // over fresh variables. The line break before the comma keeps a final "//" comment from
    // swallowing it.
    return QString("(function () { 'use strict'; var %1; return [function %2\n,"
                   "() => result !== undefined ? result : Result]; })")
        .arg(variables.join(','), script);
}

QJSValue ToScript(QJSEngine& engine, const CVar& value)
{
    switch (value.type) {
    case varNull:
        return QJSValue::NullValue;
    case varInt:
        return value.integer;
    case varReal:
        return value.real;
    case varStr:
        return QString::fromStdString(value.text);
    case varArr: {
        QJSValue array = engine.newArray();
        for (size_t index = 0; index < value.items.size(); ++index)
            array.setProperty(quint32(index), ToScript(engine, value.items[index]));
        return array;
    }
    }
    // Reached by a table, the type the switch leaves out.
    throw BadRequest("таблица не может быть аргументом");
}

// The limits stop an array that holds itself.
CVar FromScript(const QJSValue& value, int& itemsLeft, int depth = 0)
{
    // Null and undefined match no branch below and leave this as constructed.
    CVar result;
    if (value.isString()) {
        const QByteArray text = ToWin1251(value.toString());
        CVarSetStr(&result, text.constData(), text.size());
    } else if (value.isBool() || (value.isNumber() && value.toNumber() == value.toInt())) {
        // A boolean becomes 1 or 0. A number is an integer if it survives the conversion: 3.0
        // gives 3, while 2.5 and 1e10 stay real.
        CVarSetInt(&result, value.toInt());
    } else if (value.isNumber()) {
        result.type = varReal;
        result.real = value.toNumber();
    } else if (value.isArray()) {
        const quint32 length = value.property("length").toUInt();
        // Tested before space is taken, so an array that merely claims a huge length is refused at
        // once. The count is shared by all levels: three arrays of two in an array use 3 + 6 = 9
        // items.
        if (length > quint32(itemsLeft) || depth == maxValueDepth)
            throw ScriptFailure("значение сценария слишком велико");
        itemsLeft -= int(length);
        CVarSetArr(&result, int(length));
        for (quint32 index = 0; index < length; ++index)
            result.items[index] = FromScript(value.property(index), itemsLeft, depth + 1);
    } else if (value.isObject()) {
        // Arrays are objects too and have been dealt with above; what arrives here has no
        // counterpart in CVar.
        throw ScriptFailure("такое значение сценарий вернуть не может");
    }
    return result;
}

// A script can throw a plain string, which is no error object. Valid outcomes here are objects or
// functions, so anything else counts as a failure as well.
QJSValue Checked(const QJSValue& outcome)
{
    if (outcome.isError() || !outcome.isObject())
        throw ScriptFailure(outcome.toString());
    return outcome;
}

} // namespace

// One JavaScript engine with its sandbox and compiled scripts. The order of the members matters:
// `js` is constructed first, as `tables` needs it, and destroyed last, after the values and the
// watchdog that refer to it.
struct ScriptRunner::Engine {
    explicit Engine(const Model& model) : tables(new ScriptTables(model, js))
    {
        const QVariantMap fieldTypes = {
            {"fld_Char", fldChar}, {"fld_Memo", fldMemo}, {"fld_Int32", fldInt32}, {"fld_Bool", fldBool}};
        // The resource evaluates to a function, which receives the global object, the tables and
        // the field types and returns the `run` that Call uses.
        run = Checked(js.evaluate(ServerResource("sandbox.js"))
                          .call({js.globalObject(), js.newQObject(tables), js.toScriptValue(fieldTypes)}));
    }

    CVar Call(const QString& script, const CVar& arguments)
    {
        // An error in compiling is stored too, so a faulty script fails again without being
        // compiled again.
        if (!compiled.contains(script))
            compiled.insert(script, js.evaluate(Instantiator(script)));
        const QJSValue outcome = Checked(run.call({Checked(compiled[script]), ToScript(js, arguments)}));
        int itemsLeft = maxValueItems;
        // A table comes back as a number that `tables` resolves; other values are converted.
        return outcome.hasOwnProperty("table") ? tables->TableValue(outcome.property("table").toInt())
                                               : FromScript(outcome.property("value"), itemsLeft);
    }

    QJSEngine js;
    ScriptTables* tables; // a child of `js`
    QJSValue run;
    QHash<QString, QJSValue> compiled;
    Watchdog watchdog{js};
};

ScriptRunner::ScriptRunner(const Model& model) : m_model(model) {}

// Defined here because destroying `m_engine` needs the complete Engine.
ScriptRunner::~ScriptRunner() = default;

QByteArray ScriptRunner::Run(const QString& text, const CVar& arguments)
{
    if (arguments.type != varArr && arguments.type != varNull)
        throw BadRequest("аргументы передаются массивом");
    const QString script = WithoutName(text);
    if (!m_engine)
        m_engine = std::make_unique<Engine>(m_model);

    // Runs on a failure too, and after the value has been packed, so the tables are still there
    // for PackValue. The reset must come last, as the steps before it use the engine. An
    // interrupted engine is not used again.
    const auto cleanUp = qScopeGuard([this] {
        m_engine->watchdog.Disarm();
        m_engine->tables->Clear();
        if (m_engine->js.isInterrupted() || m_engine->compiled.size() >= scriptsPerEngine)
            m_engine.reset();
    });
    m_engine->watchdog.Arm(timeLimitMs);
    const CVar value = m_engine->Call(script, arguments);
    // Time may also run out after a valid outcome, while its value is being converted, and what
    // was read then may be incomplete.
    if (m_engine->js.isInterrupted())
        throw ScriptFailure("сценарий не уложился в отведённое время");
    return PackValue(value);
}

QByteArray PackValue(const CVar& value)
{
    return QByteArray::fromStdString(CVarToBuff(&value));
}

} // namespace server
