package scales.test;

/** Answer lists of one answer repeated, with a few items changed. */
public final class ItemSheets {
  private ItemSheets() {}

  /** `count` answers of one text and direction, then items changed: item, text, direction, ... */
  public static String uniform(int count, String text, String direction, Object... changes) {
    String[] pairs = new String[2 * count];
    for (int i = 0; i < count; i++) {
      pairs[2 * i] = text;
      pairs[2 * i + 1] = direction;
    }
    for (int i = 0; i < changes.length; i += 3) {
      int item = (Integer) changes[i];
      pairs[2 * item - 2] = (String) changes[i + 1];
      pairs[2 * item - 1] = (String) changes[i + 2];
    }
    return Sheets.directedAnswers(pairs);
  }

  /** A list made by `uniform` with the element of one item replaced by `object`. */
  public static String withItem(String answers, int item, String object) {
    String[] elements = answers.substring(2, answers.length() - 2).split("\\},\\{");
    elements[item - 1] = object.substring(1, object.length() - 1);
    return "[{" + String.join("},{", elements) + "}]";
  }
}
