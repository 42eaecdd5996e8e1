/*
 * Offers static log methods and ready-made colour tags for building rich-text lines. The plain
 * methods choose a log level, whereas the colour methods choose an appearance and share one
 * private formatter. No state is kept, and the class cannot be constructed.
 */
#pragma once
#include <string_view>

namespace NetWork {

// Coloured rich-text debug lines, written to the engine log. Carries no behaviour and must never
// be handed a secret.
class DebugLog {
  public:
    // Closes any of the opening tags below; a line that starts with one of them needs this at its
    // end.
    static constexpr std::string_view End = "</color>";
    // These are complete opening tags, unlike the bare colour name Colored() expects; passing one
    // there would nest a tag inside a tag.
    static constexpr std::string_view HttpRequest = "<color=#00C4FDFF>";
    static constexpr std::string_view HttpResponse = "<color=#8D6DFFFF>";
    static constexpr std::string_view HttpWarning = "<color=yellow>";
    static constexpr std::string_view HttpError = "<color=orange>";
    static constexpr std::string_view Deposit = "<color=purple>";
    static constexpr std::string_view DepositWarning = "<color=yellow>";
    static constexpr std::string_view DepositError = "<color=orange>";

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    static void Red(std::string_view text);
    static void Yellow(std::string_view text);
    static void Green(std::string_view text);
    static void Blue(std::string_view text);
    static void Orange(std::string_view text);
    static void Purple(std::string_view text);
    static void Black(std::string_view text);
    static void Grey(std::string_view text);

    DebugLog() = delete;

  private:
    static void Colored(std::string_view color, std::string_view text);
};

}  // namespace NetWork
