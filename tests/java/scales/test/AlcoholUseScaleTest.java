package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class AlcoholUseScaleTest {
  private static final String TEMPLATE = template(45);

  /** Options named o0, o1, ...; a null name leaves that option without one. */
  private static String template(int count, Integer... unnamed) {
    List<String> options = new ArrayList<>();
    for (int k = 0; k < count; k++)
      options.add(List.of(unnamed).contains(k) ? "{\"score\":" + k + "}" : "{\"name\":\"o" + k + "\"}");
    return "{\"id\":116,\"title\":\"t\",\"options\":[" + String.join(",", options) + "]}";
  }

  private static List<String> results(String answers, String template) {
    Json.Obj document = Host.document(Deliverable.AlcoholUseScale, answers, template);
    assertEquals("酒精依赖疾患识别测验", document.get("scaleName"));
    return Results.appended(document, template);
  }

  private static List<String> expected(int total) {
    return total >= 8 ? List.of("总分=" + total, "解读=酒精依赖阳性患者") : List.of("总分=" + total);
  }

  @Test
  public void eachItemComparesOnlyItsOwnOptionPositions() {
    Object[][] rows = {
      {new String[] {}, 0},
      {new String[] {"o4", "o9", "o14", "o19", "o19", "o19", "o19", "o19", "o42", "o42"}, 36},
      {new String[] {"o1", "o6", "o11", "o11", "o11", "o11", "o11", "o11", "o41", "o44"}, 10},
      {new String[] {"o4", "o8"}, 7},
      {new String[] {"o4", "o9"}, 8},
      {new String[] {"o0", "o5", "o10", "o15", "o20", "o25", "o30", "o35", "o40", "o43"}, 0},
      // Items 4 and 5 take 13 for 3 points, items 6 to 8 take 28; 14 is item 3's alone.
      {new String[] {"", "", "", "o13", "o14", "o13", "o28", "o28"}, 9},
      {new String[] {"", "", "o19", "o28"}, 0},
      // Item 10 takes its 2 points from position 42, not 41; item 9 knows no 44.
      {new String[] {"", "", "", "", "", "", "", "", "o44", "o41"}, 0},
      {new String[] {"", "", "", "", "", "", "", "", "o41", "o42"}, 3},
      {new String[] {"o6", "o1"}, 0},
      {new String[] {"", "", "", "", "", "", "", "", "", "", "o4", "o9", "o14"}, 0},
    };
    for (Object[] row : rows) {
      String answers = Sheets.answers((String[]) row[0]);
      assertEquals(answers, expected((Integer) row[1]), results(answers, TEMPLATE));
    }
  }

  @Test
  public void readsExactlyTheSeventeenPositionsUpTo44() {
    String answers = Sheets.answers("o4", "o9");
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.AlcoholUseScale, answers, template(44)));
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.AlcoholUseScale, answers, template(45, 28)));
    // Positions never read may lack a name.
    assertEquals(expected(8), results(answers, template(45, 0, 5, 10, 43)));
  }
}
