package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

public class SelfHarmonyScaleTest {
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4", "o5");
  private static final int[] FLEXIBILITY = {2, 3, 5, 8, 11, 16, 18, 22, 24, 30, 32, 35};

  /** `length` answers of `fill`, then item n answered as given in (n, text) pairs. */
  private static String sheet(int length, String fill, Object... itemAndText) {
    String[] texts = new String[length];
    Arrays.fill(texts, fill);
    for (int i = 0; i < itemAndText.length; i += 2) texts[(Integer) itemAndText[i] - 1] = (String) itemAndText[i + 1];
    return Sheets.answers(texts);
  }

  private static Object[] flexibleItems(String text, Object... more) {
    Object[] pairs = new Object[FLEXIBILITY.length * 2 + more.length];
    for (int i = 0; i < FLEXIBILITY.length; i++) {
      pairs[2 * i] = FLEXIBILITY[i];
      pairs[2 * i + 1] = text;
    }
    System.arraycopy(more, 0, pairs, FLEXIBILITY.length * 2, more.length);
    return pairs;
  }

  private static List<String> expected(int total, String band, int discord, int flexibility, int rigidity) {
    return List.of("总分=" + total, "解读=自我和谐程度" + band, "自我与经验的不和谐分=" + discord,
        "自我的灵活性分=" + flexibility, "自我的刻板性分=" + rigidity);
  }

  @Test
  public void flexibilityCountsForwardInItsSumAndReversedInTheTotal() {
    Object[][] rows = {
      {"[]", expected(0, "低", 0, 0, 0)},
      {sheet(35, "o0"), expected(83, "高", 16, 12, 7)},
      {sheet(35, "o4"), expected(127, "高", 80, 60, 35)},
      {sheet(35, "x", flexibleItems("o0", 1, "o4", 4, "o4", 7, "o3")), expected(74, "低", 14, 12, 0)},
      {sheet(35, "x", flexibleItems("o0", 1, "o4", 4, "o4", 7, "o4")), expected(75, "中", 15, 12, 0)},
      {sheet(35, "x", flexibleItems("o0", 1, "o4", 4, "o4", 7, "o4", 10, "o0")), expected(76, "高", 16, 12, 0)},
      {sheet(2, "x", 2, "o0"), expected(5, "低", 0, 1, 0)},
      {sheet(2, "x", 2, "o4"), expected(1, "低", 0, 5, 0)},
      {sheet(6, "x", 6, "o2"), expected(3, "低", 0, 0, 3)},
      {sheet(37, "x", 36, "o4", 37, "o1"), expected(7, "低", 7, 0, 0)},
      {sheet(35, "o5"), expected(0, "低", 0, 0, 0)},
      {"[{\"checkItems\":\"o4\",\"scoreDirection\":\"0\"},{\"checkItems\":\"o4\",\"scoreDirection\":\"0\"}]",
        expected(6, "低", 5, 5, 0)},
    };
    for (Object[] row : rows) {
      Json.Obj document = Host.document(Deliverable.SelfHarmonyScale, (String) row[0], TEMPLATE);
      assertEquals("自我和谐量表", document.get("scaleName"));
      assertEquals((String) row[0], row[1], Json.entry(document).pairs());
      Results.appended((String) row[0], document, TEMPLATE, List.of());
    }
  }

  @Test
  public void aSharedOptionTextScoresAsTheEarlierOption() {
    String template = Sheets.template("a", "b", "c", "a", "e");
    assertEquals("1", Json.entry(Host.document(Deliverable.SelfHarmonyScale, Sheets.answers("a"), template))
        .get("自我与经验的不和谐分"));
  }

  @Test
  public void fourOptionsGiveTheErrorReply() {
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.SelfHarmonyScale, "[]", Sheets.template("o0", "o1", "o2", "o3")));
  }
}
