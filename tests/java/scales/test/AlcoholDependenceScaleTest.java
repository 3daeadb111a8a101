package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

public class AlcoholDependenceScaleTest {
  private static final Deliverable SCALE = Deliverable.AlcoholDependenceScale;
  private static final String TEMPLATE = Sheets.template(Results.numbered(64));
  private static final String NONE = "无酒依赖的表现";
  private static final String LOW = "对酒依赖的水平较低，主要表现为心理的依赖，而非躯体的。此类受试者多愿限制饮酒量，而非欲断酒";
  private static final String MEDIUM = "中等水平的酒依赖，可能有与饮酒有关的社会心理问题，但以心理依赖为主，继续发展可能出现躯体依赖，戒断症状。"
      + "受试者可能愿意减少饮酒量，而非彻底戒酒";
  private static final String CONSIDERABLE = "酒依赖发展到相当的程度。可能出现了躯体依赖可能存在与饮酒有关的躯体障碍和社会心理间题，"
      + "告诉受试者应该认真考虑彻底戒酒，这是唯一解决间题的办法";
  private static final String SEVERE = "酒依赖发展到了严重的程度，躯体依赖可能性很大，并可能出现了与饮酒有关的躯体障碍，如肝脏疾病，"
      + "应告诫病人彻底戒酒是唯一的治疗方案";
  // The highest-scoring option of items 1 to 25: 45 points in all.
  private static final String[] HIGHEST = {"o1", "o3", "o6", "o6", "o6", "o6", "o18", "o18", "o20", "o24",
      "o6", "o6", "o33", "o33", "o38", "o42", "o38", "o38", "o49", "o52", "o49", "o52", "o62", "o38", "o38"};

  /** The first `items` items at their highest option, then the changes given as item, text. */
  private static String sheet(int items, Object... changes) {
    String[] texts = Arrays.copyOf(HIGHEST, Math.max(items, 25));
    Arrays.fill(texts, items, texts.length, "none");
    for (int i = 0; i + 1 < changes.length; i += 2) texts[(Integer) changes[i] - 1] = (String) changes[i + 1];
    return Sheets.answers(texts);
  }

  private static List<String> results(int total, String verdict) {
    return List.of("总分=" + total, "解读=" + verdict);
  }

  @Test
  public void bandsIncludeBothBounds() {
    Object[][] rows = {
      {"[]", results(0, NONE)},
      {sheet(1), results(1, LOW)},
      {sheet(8, 8, "o17"), results(13, LOW)},
      {sheet(8), results(14, MEDIUM)},
      {sheet(12, 12, "o5"), results(21, MEDIUM)},
      {sheet(12), results(22, CONSIDERABLE)},
      {sheet(16), results(30, CONSIDERABLE)},
      {sheet(17), results(31, SEVERE)},
      {sheet(25), results(45, SEVERE)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], Results.of(SCALE, (String) row[0], TEMPLATE));
  }

  @Test
  public void eachItemComparesOnlyTheScoredOptionsOfItsRow() {
    Object[][] rows = {
      {1, "o1", 1}, {1, "o0", 0}, {2, "o3", 1}, {2, "o1", 0},
      {3, "o5", 1}, {4, "o6", 2}, {11, "o5", 1}, {12, "o6", 2}, {5, "o4", 0},
      {7, "o17", 1}, {8, "o18", 2}, {9, "o20", 1}, {9, "o24", 0},
      {10, "o22", 1}, {10, "o23", 2}, {10, "o24", 3}, {10, "o21", 0},
      {13, "o32", 1}, {14, "o33", 2}, {15, "o38", 1}, {17, "o38", 1}, {25, "o38", 1}, {24, "o39", 0},
      {16, "o40", 1}, {16, "o41", 2}, {16, "o42", 3},
      {19, "o48", 1}, {21, "o49", 2}, {20, "o51", 1}, {22, "o52", 2},
      {23, "o60", 1}, {23, "o61", 2}, {23, "o62", 3}, {23, "o63", 0},
      {26, "o1", 0}, {30, "o62", 0},
    };
    for (Object[] row : rows) {
      int points = (Integer) row[2];
      assertEquals(row[0] + " " + row[1], results(points, points == 0 ? NONE : LOW),
          Results.of(SCALE, Results.onlyItem((Integer) row[0], (String) row[1], "1"), TEMPLATE));
    }
    String laterItems = sheet(25).replace("]", ",{\"checkItems\":\"o1\"},{\"checkItems\":\"o62\"}]");
    assertEquals(results(45, SEVERE), Results.of(SCALE, laterItems, TEMPLATE));
  }

  @Test
  public void aTextSharedByTwoOptionsOfARowScoresAsTheEarlierOne() {
    String[] names = Results.numbered(63);
    names[40] = "same";
    names[41] = "same";
    assertEquals(results(1, LOW), Results.of(SCALE, Results.onlyItem(16, "same", "1"), Sheets.template(names)));
  }

  @Test
  public void resultsAlreadyInTheTemplateAreAppendedAgain() {
    StringBuilder options = new StringBuilder();
    for (String name : Results.numbered(63)) options.append(options.length() == 0 ? "" : ",").append("{\"name\":\"" + name + "\"}");
    String template = "{\"总分\":\"9\",\"解读\":\"x\",\"o\":[" + options + "]}";
    Json.Obj document = Host.document(SCALE, Sheets.answers("o1"), template);
    List<String> echoed = document.obj("resultJson").pairs();
    assertEquals(List.of("总分=9", "解读=x"), echoed.subList(0, 2));
    assertEquals(results(1, LOW), echoed.subList(3, 5));
    assertEquals(results(1, LOW), Json.entry(document).pairs());
  }

  @Test
  public void readsExactlyTheScoredPositions() {
    String unreadBroken = Sheets.template(Results.numbered(63)).replace("\"o0\"", "0");
    assertEquals(results(1, LOW), Results.of(SCALE, Sheets.answers("o1"), unreadBroken));
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", Sheets.template(Results.numbered(62))));
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", Sheets.template(Results.numbered(63)).replace("\"o62\"", "62")));
  }
}
