package scales.test;

import java.util.function.BiConsumer;

/** Answer lists of one answer repeated with a few items changed. */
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

  /** The set holding an item, among sets written as "2 6 9 ..."; -1 when none does. */
  public static int setOf(String[] sets, int item) {
    for (int k = 0; k < sets.length; k++)
      for (String n : sets[k].split(" ")) if (Integer.parseInt(n) == item) return k;
    return -1;
  }

  /** Calls `check` with the set's index and the item, for every item of every set. */
  public static void eachItem(String[] sets, BiConsumer<Integer, Integer> check) {
    for (int k = 0; k < sets.length; k++)
      for (String n : sets[k].split(" ")) check.accept(k, Integer.parseInt(n));
  }
}
