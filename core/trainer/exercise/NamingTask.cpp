/*
 * Finds and words the answers for naming a shown form: CellsOfForm conjugates the verb for every
 * task code and keeps the matches, which DescribeCells joins into one text.
 */
#include "core/trainer/exercise/NamingTask.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/exercise/AnswerDescription.h"
#include "core/trainer/exercise/FormCells.h"


std::vector<TaskCode> CellsOfForm(const VerbEntry& verb, std::string_view form)
{
    std::vector<TaskCode> cells;
    if (form.empty())
        return cells;
    // No stop at the first match, since one spelling can fill several cells and each is a right
    // answer.
    for (const TaskCode& code : AllFormCodes()) {
        const FormOutcome outcome = ConjugateVerb(verb, code);
        if (outcome.form && *outcome.form == form)
            cells.push_back(code);
    }
    return cells;
}

std::string NamingPrompt(std::string_view form)
{
    std::string prompt("Bestimme die Form „"_ansi);
    prompt.append(form).append("“ !"_ansi);
    return prompt;
}

std::string DescribeCells(const std::vector<TaskCode>& cells)
{
    std::string text;
    for (const TaskCode& cell : cells) {
        if (!text.empty())
            text += " oder ";
        text += DescribeTask(cell);
    }
    return text;
}
