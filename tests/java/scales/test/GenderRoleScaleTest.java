package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.Collections;
import java.util.List;
import java.util.Set;
import org.junit.Test;

public class GenderRoleScaleTest {
  private static final String[] OPTIONS = {"没有", "很少", "有时有", "常有", "很常见"};
  private static final String TEMPLATE = Sheets.template(OPTIONS);
  private static final Set<Integer> FEMININE = Set.of(2, 4, 7, 8, 9, 10, 16, 18);

  private static String all(int count, String answer) {
    return Sheets.answers(Collections.nCopies(count, answer).toArray(new String[0]));
  }

  /** 24 answers: `feminine` on the feminine items, `masculine` on the others. */
  private static String split(String feminine, String masculine) {
    String[] answers = new String[24];
    for (int n = 1; n <= 24; n++) answers[n - 1] = FEMININE.contains(n) ? feminine : masculine;
    return Sheets.answers(answers);
  }

  @Test
  public void totalIsTheLinearScoreOfMasculineLessFeminine() {
    String[][] rows = {
      {"[]", "48.25", ".00", ".00"},
      {all(24, "没有"), "57.05", "16.00", "8.00"},
      {all(24, "有时有"), "74.65", "48.00", "24.00"},
      {all(24, "很常见"), "92.25", "80.00", "40.00"},
      {split("很常见", "不适用"), "4.25", ".00", "40.00"},
      {split("没有", "没有").replaceFirst("没有", "有时有"), "59.25", "18.00", "8.00"},
      // M equal to F: the first two items.
      {Sheets.answers("常有", "常有"), "48.25", "4.00", "4.00"},
      // Past the 24th item every answer is masculine.
      {all(26, "没有"), "59.25", "18.00", "8.00"},
      {Sheets.answers("没有 ", "很常见", "常 有", "有时"), "42.75", ".00", "5.00"},
      {"[{\"checkItems\":\"很常见\"},{\"checkItems\":5},null,{\"CHECKITEMS\":\"很少\"},{}]", "51.55", "5.00", "2.00"},
    };
    for (String[] row : rows) {
      Json.Obj document = Host.document(Deliverable.GenderRoleScale, row[0], TEMPLATE);
      assertEquals("学龄前儿童活动调查表", document.get("scaleName"));
      assertEquals(1, document.list("resultMapList").size());
      List<String> expected = List.of("总分=" + row[1], "男性化总分=" + row[2], "女性化总分=" + row[3]);
      assertEquals(row[0], expected, Json.entry(document).pairs());
      Results.appended(document, TEMPLATE);
    }
  }
}
