package scales.test;

import java.util.ArrayList;
import java.util.List;

/** Small answer lists and templates written inline in tests. */
public final class Sheets {
  private Sheets() {}

  public static String quoted(String text) {
    StringBuilder out = new StringBuilder("\"");
    for (char c : text.toCharArray()) {
      if (c == '"' || c == '\\') out.append('\\').append(c);
      else if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
      else out.append(c);
    }
    return out.append('"').toString();
  }

  /** One answer object per text: {"checkItems": text}. */
  public static String answers(String... checkItems) {
    List<String> items = new ArrayList<>();
    for (String text : checkItems) items.add("{\"checkItems\":" + quoted(text) + "}");
    return "[" + String.join(",", items) + "]";
  }

  /** Answers with directions: pairs of (checkItems, scoreDirection). */
  public static String directedAnswers(String... textAndDirection) {
    List<String> items = new ArrayList<>();
    for (int i = 0; i + 1 < textAndDirection.length; i += 2)
      items.add("{\"checkItems\":" + quoted(textAndDirection[i]) + ",\"scoreDirection\":"
          + quoted(textAndDirection[i + 1]) + "}");
    return "[" + String.join(",", items) + "]";
  }

  /** `count` copies of one answer. */
  public static String repeated(int count, String checkItems, String direction) {
    List<String> texts = new ArrayList<>();
    for (int i = 0; i < count; i++) {
      texts.add(checkItems);
      texts.add(direction);
    }
    return directedAnswers(texts.toArray(new String[0]));
  }

  /** A template whose third member is an option list with these names. */
  public static String template(String... optionNames) {
    List<String> options = new ArrayList<>();
    for (String name : optionNames) options.add("{\"name\":" + quoted(name) + ",\"score\":1}");
    return "{\"id\":7,\"title\":\"t\",\"options\":[" + String.join(",", options) + "]}";
  }
}
