// Reading and checking the host's command line.
#include "HostOptions.h"

#include <QCommandLineParser>

namespace {

// Turns the command line into HostOptions or into one line of complaint. ParseHostOptions first
// lets QCommandLineParser split the arguments, then Complaint checks the combinations and ranges
// that the parser knows nothing about. The options are filled in only after both have passed, so
// that part need not check again. The error string doubles as the verdict: each outcome overwrites
// it, and empty means success.
constexpr int maxSubstations = 10000;

// Empty when the options fit together.
QString Complaint(const QCommandLineParser& parser)
{
    const auto has = [&](const char* name) { return parser.isSet(name); };
    // Text that is no number gives 0 and so breaks the lower limit. An absent option gives 0 too,
    // which is why the rule asks for its presence first.
    const int substations = parser.value("substations").toInt();
    // The whole table is built before any rule is tested, so value(0) is needed: it gives an empty
    // string when there are no positional arguments. The last rule catches "--model=", which would
    // otherwise look like no path at all.
    const std::pair<bool, QString> rules[] = {
        {!parser.positionalArguments().isEmpty(),
         "лишний аргумент «" + parser.positionalArguments().value(0) + "»"},
        {has("create") && (has("model") || has("print-tree")),
         "--create не сочетается с --model и --print-tree"},
        {!has("create") && (has("empty") || has("substations")), "--empty и --substations требуют --create"},
        {has("empty") && has("substations"), "--empty не сочетается с --substations"},
        {has("substations") && (substations < 1 || substations > maxSubstations),
         QString("--substations требует целого числа от 1 до %1").arg(maxSubstations)},
        {(parser.values("create") + parser.values("model")).contains(""), "имя файла пусто"},
    };
    // The first broken rule is the one reported, so the order of the table decides the message.
    for (const auto& [broken, text] : rules) {
        if (broken)
            return text;
    }
    return {};
}

} // namespace

std::optional<HostOptions> ParseHostOptions(const QStringList& arguments, QString* error)
{
    QCommandLineParser parser;
    // A value name makes an option expect a value; the flags below have none.
    parser.addOptions({{"model", "", "FILE"}, {"create", "", "FILE"}, {"substations", "", "N"}});
    for (const char* flag : {"empty", "print-tree", "help", "h"})
        parser.addOption(QCommandLineOption(flag));

    // Unlike process(), parse() neither prints nor exits, so the caller decides what to do with an
    // error. The last branch covers cases such as "--model" at the end or "--empty=1".
    if (parser.parse(arguments))
        *error = Complaint(parser);
    else if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        *error = "неизвестный параметр «" + unknown.first() + "»";
    else
        *error = "у параметра пропущено или лишнее значение";
    if (!error->isEmpty()) {
        *error += "; справка: zevhost --help";
        return {};
    }

    HostOptions options;
    const bool creates = parser.isSet("create");
    const bool helps = parser.isSet("help") || parser.isSet("h");
    // Help wins over creation, but only after the checks: "--help --empty" is still refused.
    options.action = helps ? HostOptions::Help : creates ? HostOptions::Create : HostOptions::Open;
    options.path = parser.value(creates ? "create" : "model");
    options.printTree = parser.isSet("print-tree");
    options.content.substations = parser.value("substations").toInt();
    // Complaint has ruled out both options together, so at most one of these assignments runs;
    // with neither, the kind keeps its default.
    if (parser.isSet("empty"))
        options.content.kind = ModelContent::Empty;
    if (parser.isSet("substations"))
        options.content.kind = ModelContent::Generated;
    return options;
}

QString HostUsage()
{
    // The combinations shown here repeat the rules in Complaint and have to change with them.
    return "Использование:\n"
           "  zevhost [--model ФАЙЛ] [--print-tree]\n"
           "  zevhost --create ФАЙЛ [--empty | --substations N]\n"
           "\n"
           "Без параметров открывает модель пользователя; при первом запуске она создаётся с\n"
           "демонстрационной сетью.\n"
           "\n"
           "  --model ФАЙЛ     открыть эту модель\n"
           "  --print-tree     показать окно, напечатать строки дерева и выйти\n"
           "  --create ФАЙЛ    записать новую модель с демонстрационной сетью и выйти\n"
           "  --empty          вместо демонстрационной сети — только справочники\n"
           "  --substations N  вместо неё — N подстанций, около 2000 объектов в каждой\n"
           "  -h, --help       эта справка";
}
